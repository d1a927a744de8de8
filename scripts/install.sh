#!/usr/bin/env bash
# Lays out the program folder from a finished build: install.sh BUILD_FOLDER
# The books, the INI files and whatever the user has changed are left alone.
set -euo pipefail
source "$(dirname "$0")/common.sh"
built=$1

case $(realpath -m "$program_folder")/ in
"$(realpath "$project")"/* | "$(realpath "$built")"/*)
    fail "The program folder must lie outside the checkout and the build tree: $program_folder"
    ;;
esac
# Whatever the umask, nobody else may write anywhere in the program folder: the program runs what lies in it. An
# install made under a looser umask is tightened too.
umask "$(printf '%03o' $((8#$(umask) | 8#022)))"
mkdir -p "$program_folder"/{datalar,iniFile/iniGrid,raporlar,.shipped/raporlar}
chmod -R go-w "$program_folder"
# The books and the settings are the owner's alone; the shop puts its Harem key into "iniFile/OkuSeri.ini".
chmod -R go= "$program_folder"/{datalar,iniFile}

# Renaming lets a running program keep its old file.
replace() {
    install -m "$3" "$1" "$2.new"
    mv -f "$2.new" "$2"
}

# A file that the user may change is renewed only while it still equals the copy shipped last.
offer() {
    local target=$program_folder/$2 shipped=$program_folder/.shipped/$2
    if [[ ! -e $target ]] || cmp -s "$target" "$shipped"; then
        replace "$1" "$target" 644
    fi
    replace "$1" "$shipped" 644
}

replace "$built/zirkano" "$program_folder/zirkano" 755
replace "$built/ZOVO_SABLON.FDB" "$program_folder/ZOVO_SABLON.FDB" 644
offer "$project/assets/ZirkanoArtalan.png" ZirkanoArtalan.png
shopt -s nullglob
for layout in "$project"/layouts/*.fr3; do
    offer "$layout" "raporlar/$(basename "$layout")"
done
if [[ ! -e $program_folder/settings.ini ]]; then
    (umask 077 && printf '[Database]\r\nUser=SYSDBA\r\nPassword=\r\nPort=3050\r\n' >"$program_folder/settings.ini")
fi
chmod go= "$program_folder/settings.ini"
