#!/usr/bin/env bash
# Sets up and starts a Firebird server on the program folder, as the calling user, for a shop with several stations.
# ./server.sh [--port N] [--bind ADDRESS] | --stop
# The password is $ISC_PASSWORD, else the one in settings.ini, else asked for; an empty answer generates one.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
umask 077

mkdir -p "$program_folder/datalar"
program_folder=$(realpath "$program_folder")
# Firebird follows links in a database's path, so the books' folder is named as they end up.
books=$(realpath "$program_folder/datalar")
root=$program_folder/server
settings=$program_folder/settings.ini

setting() {
    [[ -e $settings ]] || return 0
    tr -d '\r' <"$settings" | awk -v key="$1" '
        /^\[/ { inside = tolower($0) == "[database]" }
        inside && index(tolower($0), tolower(key) "=") == 1 { print substr($0, length(key) + 2); exit }'
}

# The value travels in the environment: a command line can be read by every user of the machine.
store_setting() {
    touch "$settings"
    tr -d '\r' <"$settings" | VALUE=$2 awk -v key="$1" -v ORS='\r\n' '
        /^\[/ { inside = tolower($0) == "[database]" }
        inside && index(tolower($0), tolower(key) "=") == 1 { next }
        { print }
        inside && !done { print key "=" ENVIRON["VALUE"]; done = 1 }
        END { if (!done) { print "[Database]"; print key "=" ENVIRON["VALUE"] } }' >"$settings.new"
    mv "$settings.new" "$settings"
}

running() {
    [[ -e $root/pid ]] && grep -qzxF "FIREBIRD=$root" "/proc/$(<"$root/pid")/environ" 2>/dev/null
}

stop() {
    running || return 0
    kill "$(<"$root/pid")"
    # It writes its cache to the disk first, which a busy disk can keep waiting.
    for _ in {1..600}; do
        running || return 0
        sleep 0.1
    done
    fail "The server does not stop."
}

answers() {
    (exec 3<>"/dev/tcp/${bind:-localhost}/$port") 2>/dev/null
}

port=$(setting Port) bind=
while (($#)); do
    case $1 in
    --port) port=${2:?} && shift ;;
    --bind) bind=${2:?} && shift ;;
    --stop) stop && exit ;;
    *) fail "Usage: ./server.sh [--port N] [--bind ADDRESS] | --stop" ;;
    esac
    shift
done
port=${port:-3050}
[[ $port =~ ^[0-9]+$ ]] || fail "Not a port number: $port"

install_packages "${server_packages[@]}"
confine=("setpriv" --no-new-privs "$project/scripts/confine.pl")
"${confine[@]}" --write=/ -- true || fail "The server is not started, because it could write to every file of $(id -un)."
stop
answers && fail "Port $port is in use. Stop the other server (Debian's own: sudo systemctl disable --now firebird3.0) or pass --port."

password=${ISC_PASSWORD:-$(setting Password)}
unset ISC_PASSWORD
if [[ -z $password && -t 0 ]]; then
    read -rsp "Server password (empty: generate one): " password
    echo
fi
[[ -n $password ]] || password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
user=$(setting User)
user=${user:-SYSDBA}
[[ $user =~ ^[A-Za-z][A-Za-z0-9_]*$ ]] || fail "Not a user name: $user"

installed=$(dirname "$(ls /usr/lib/*/firebird/3.0/firebird.msg)")
mkdir -p "$root/lock" "$root/tmp"
for shared in plugins intl plugins.conf firebird.msg; do
    ln -sfn "$installed/$shared" "$root/$shared"
done
# Firebird reads "#" as the start of a comment and ";" as the end of a folder in these values.
[[ $books != *[\#\;\"$'\n']* && $books != *'$('* ]] ||
    fail "The books' folder's path must not hold # ; \" \$( or a line break: $books"
: >"$root/databases.conf"
cat >"$root/firebird.conf" <<CONF
RemoteServicePort = $port
${bind:+RemoteBindAddress = $bind}
SecurityDatabase = \$(root)/security.fdb
CONF

# Firebird turns file names into the locale's character set, which must have the Turkish letters.
export LC_ALL=C.UTF-8 FIREBIRD=$root FIREBIRD_LOCK=$root/lock
cd "$root"
# Made anew at every start, so that the server's password is always the one in settings.ini.
rm -f security.fdb
isql-fb -quiet -bail -user SYSDBA <<SQL
CREATE DATABASE '${root//\'/\'\'}/security.fdb';
CREATE USER $user PASSWORD '${password//\'/\'\'}';
COMMIT;
SQL
# Its lock files go with it. As root, Firebird gives them to a "firebird" user, whom the server, confined to a user
# namespace of its own, could not open them as.
rm -rf lock
mkdir lock
# The password of the books opens nothing else: no other database file, no file as a table, no library of functions,
# and only encrypted sessions of the current login method. Added after the security database is made, which lies
# outside the books' folder.
cat >>"$root/firebird.conf" <<CONF
DatabaseAccess = Restrict $books
ExternalFileAccess = None
UdfAccess = None
AuthServer = Srp
UserManager = Srp
WireCrypt = Required
TempDirectories = $root/tmp
CONF
store_setting Password "$password"
store_setting Port "$port"

# The service manager reads and writes wherever it is told, backups and restores included, so the server may read only
# the system's programs, libraries and messages, its own folder and the books, and write only to the books and to its
# own files. The program's backups are written by nbackup on this machine, as the shop's user, not by the server.
# The rest of /etc stays out of reach, the users' list too: the server asks it only for a "firebird" user to give its
# lock files to, which it does without.
touch firebird.log
# Its settings of plugins and character sets are links into /etc, which the kernel checks where they end.
readable=(/usr /etc/ld.so.cache /dev/urandom "$root"
    "$(realpath "$installed/plugins.conf")" "$(realpath "$installed/intl/fbintl.conf")")
for system in /lib /lib32 /lib64 /libx32 /bin /sbin /etc/localtime; do
    [[ -e $system ]] && readable+=("$system")
done
written=("$books" "$root/lock" "$root/tmp" "$root/security.fdb" "$root/firebird.log" /dev/null)
# Where the kernel lets an ordinary user have namespaces, the server sees nothing else at all, so that a file outside
# looks the same to a station whether it exists or not; Landlock alone refuses only those that exist.
# The books' folder is seen by the name the stations give, which may be a link to it.
view=("$project/scripts/see-only.sh" "$root/view" "${readable[@]}" "${written[@]}" "$program_folder/datalar"
    "$project/scripts/confine.pl" --)
mkdir -p view
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
    echo "The kernel keeps namespaces from $(id -un): a station can tell whether a file outside the books exists." >&2
    view=()
fi
setsid "${view[@]}" "${confine[@]}" "${readable[@]/#/--read=}" "${written[@]/#/--write=}" -- /usr/sbin/firebird \
    </dev/null >server.log 2>&1 &
echo $! >pid
for _ in {1..300}; do
    if answers; then
        echo "The server listens on port $port. Its password is in $settings; every terminal needs the same."
        exit
    fi
    sleep 0.1
done
fail "The server did not start; see $root/server.log."
