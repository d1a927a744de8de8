#!/usr/bin/env bash
# Takes the installed program through its first start on a real X server, by keyboard alone, as an ordinary user:
# create the books, log in as Admin and set its password, add a user, get killed, start again and log in as that user;
# a copy of another account's, started first, keeps none of this from happening.
set -euo pipefail

if [[ $1 != --drive ]]; then
    work=$(mktemp -d) other=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work" "$other"' EXIT
    export ZIRKANO_HOME="$work/Kuyumcu Dükkânı"
    # Whatever the umask, nobody else may write anywhere in the program folder, which holds code that runs as this
    # user, and the books and the settings are the owner's alone.
    umask 000
    tight() {
        local loose
        loose=$(find "$ZIRKANO_HOME" ! -type l -perm /022 -o -path "$ZIRKANO_HOME/datalar*" -perm /077 \
            -o -path "$ZIRKANO_HOME/settings.ini" -perm /077)
        [[ -z $loose ]] || { echo "After $1, open to others: $loose" >&2 && exit 1; }
    }
    "$(dirname "$0")/../../scripts/install.sh" "$1"
    tight "the install"
    # As an earlier install under a loose umask left it: the next install tightens it.
    chmod -R go+w "$ZIRKANO_HOME"
    "$(dirname "$0")/../../scripts/install.sh" "$1"
    tight "a second install"
    # The Harem key may be dropped there, so nobody else may look inside.
    [[ $(stat -c %a "$ZIRKANO_HOME/iniFile") == 700 ]] || { echo "iniFile/ is open to others" >&2 && exit 1; }
    cp "$0" "$work/drive.sh"
    mkdir -m 700 "$work/run"
    as_user=()
    if ((EUID == 0)); then
        chown -R nobody "$work"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        # Another account's copy, started first under the same name, must not keep this one from starting.
        cp "$ZIRKANO_HOME/zirkano" "$other"
        QT_QPA_PLATFORM=offscreen ZIRKANO_INSTANCE="$work" "$other/zirkano" &>/dev/null &
        claims() {
            local link
            for link in /proc/"$1"/fd/*; do
                [[ $(readlink "$link") =~ ^socket:\[([0-9]+)\]$ ]] &&
                    awk -v inode="${BASH_REMATCH[1]}" '$7 == inode && $4 == "00010000" { found = 1 } END { exit !found }' \
                        /proc/net/unix && return
            done
            return 1
        }
        for _ in {1..300}; do
            claims $! && break
            sleep 0.1
        done
        claims $! || { echo "The other account's copy did not start" >&2 && exit 1; }
    fi
    cd "$work"
    "${as_user[@]}" env -i PATH="$PATH" HOME="$work" LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/run" \
        ZIRKANO_HOME="$ZIRKANO_HOME" ZIRKANO_INSTANCE="$work" bash drive.sh --drive
    tight "the first start"
    exit
fi

trap 'kill $(jobs -p) 2>/dev/null; wait' EXIT
eventually() {
    for _ in {1..600}; do
        "$@" 2>/dev/null && return
        sleep 0.1
    done
    echo "Gave up on: $* (active window: $(xdotool getactivewindow getwindowname))" >&2
    exit 1
}
is_active() { [[ $(xdotool getactivewindow getwindowname) == "$1"* ]]; }
# Waits for a window to have the keyboard, then presses keys.
in_window() {
    eventually is_active "$1"
    shift
    sleep 0.5
    (($# == 0)) || xdotool key --delay 120 "$@"
}
is_gone() { ! kill -0 "$1"; }

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>display 2>/dev/null &
eventually test -s display
export DISPLAY=:$(<display)
openbox &>/dev/null &
eventually xdotool get_num_desktops >/dev/null

login='KUYUMCULUK YÖNETİM SİSTEMİ - GİRİŞ' main='ZIRKANO - KUYUMCULUK'
"$ZIRKANO_HOME/zirkano" &
program=$!
in_window Bilgi Return
in_window 'Giriş Ayar' Return Return
in_window "$login" a Return Return Return
# Admin has no password yet: the program asks for one and opens Admin's own form for it.
in_window 'ŞİFRE BELİRLEME' Return
in_window 'Kullanıcı Kaydını Düzenle' 9 9 9 Return 9 9 9 F2 alt+p
in_window "$main" alt+a Return F2
in_window 'Yeni Kullanıcı' v e d a t Return 1 2 3 Return 1 2 3 F2
eventually grep -qa VEDAT "$ZIRKANO_HOME/datalar/KYMCDATA$(date +%Y).FDB"

# A second start warns, ends by itself and leaves the first one running.
"$ZIRKANO_HOME/zirkano" &
second=$!
in_window 'Diverududu Uygulaması' Return
wait $second
kill -9 $program
eventually is_gone $program

# This time on a machine without a UTF-8 locale.
LC_ALL=C "$ZIRKANO_HOME/zirkano" &
program=$!
in_window "$login" Up v Return Return 1 2 4 Return
in_window UYARI Return
in_window "$login" 1 2 3 Return
in_window "$main"
grep -q '^Adi=2' "$ZIRKANO_HOME/iniFile/SonKullanici.ini"

# The desktop's log-out must be able to end it.
kill $program
eventually is_gone $program
