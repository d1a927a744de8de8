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

# Whether process $1 exists and has not ended.
alive() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null && [[ ${stat##*) } != Z* ]]
}

# The processes of group $1 that have not ended; the server leads a session and a group of its own.
members() {
    local stat rest state pgid
    for stat in /proc/[0-9]*/stat; do
        { read -r rest <"$stat"; } 2>/dev/null || continue
        rest=${rest##*) }
        read -r state _ pgid _ <<<"$rest"
        [[ $pgid == "$1" && $state != Z ]] && echo "${stat//[^0-9]/}"
    done
    return 0
}

# Every socket of this machine that listens, one a line as "PORT HELD INODE": HELD is 1 for those of process $1, else 0.
listening() {
    local table inodes
    # The table before the descriptors, so that a socket that listens by the time they are read is not taken for
    # another process's.
    table=$(awk '$4 == "0A" { print substr($2, length($2) - 3), $10 }' /proc/net/tcp /proc/net/tcp6 2>/dev/null)
    inodes=$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n')
    awk -v inodes="$inodes" '
        BEGIN { split(inodes, list, "\n"); for (i in list) held[list[i]] = 1 }
        NF == 2 { print $1, ($2 in held), $2 }' <<<"$table" |
        while read -r hex held inode; do echo "$((16#$hex)) $held $inode"; done
}

# Who listens on the server's port: a line "HELD INODE" for each socket there, HELD as above.
on_port() {
    listening "$1" | awk -v port="$port" '$1 == port { print $2, $3 }'
}

# Whether the listeners $1 on the port hold one of another process that was not there when the port was checked.
taken() {
    awk -v present="$present" '
        BEGIN { split(present, list, "\n"); for (i in list) old[list[i]] = 1 }
        $1 == 0 && !($2 in old) { found = 1 }
        END { exit !found }' <<<"$1"
}

# Whether process $1 holds a socket that listens.
listens() {
    [[ $(listening "$1") == *" 1 "* ]]
}

# "The server on port N" of the running server, for what the script tells: the port of its last start, where it still
# listens (it may listen on another too, that the system picked for a station that waits for events).
described() {
    local last
    last=$(setting Port)
    if [[ -n $last && $'\n'$(listening "$(<"$root/pid")") == *$'\n'"$last 1 "* ]]; then
        echo "The server on port $last"
    else
        echo "The server"
    fi
}

# Asks the server to stop, and gives it up to a minute to write its cache to a disk that may be busy. Firebird can miss
# the request now and then; a server that shows no sign of stopping within 10 s, or that has not ended within the
# minute, is killed, as Firebird's own guardian does. The killed server loses nothing confirmed: every commit has
# reached the disk.
stop() {
    running || return 0
    local pid threads tid listened='' acting='' started=$SECONDS
    pid=$(<"$root/pid")
    listens "$pid" && listened=1
    threads=$(ls "/proc/$pid/task" 2>/dev/null) && kill -TERM "$pid" 2>/dev/null || return 0
    # It begins its stop in a thread of its own, closes its port once the stations' connections are closed, and ends.
    while running && ((SECONDS - started < (acting ? 60 : 10))); do
        sleep 0.1
        [[ -n $acting ]] && continue
        [[ -n $listened ]] && ! listens "$pid" && acting=1
        for tid in "/proc/$pid/task/"*; do
            grep -qxF "${tid##*/}" <<<"$threads" || acting=1
        done
    done
    running || return 0
    if [[ -n $acting ]]; then
        echo "The server did not end within a minute of its stop, so it was killed." >&2
    else
        echo "The server did not act on its stop, so it was killed." >&2
    fi
    end "$pid"
}

# Kills server $1 and whatever it started.
end() {
    kill -KILL -- "-$1" 2>/dev/null || kill -KILL "$1" 2>/dev/null || true
    # A process ends at once on a kill, unless it waits for the disk. One killed before it has left this script's group
    # for its own session has no group to wait for.
    for _ in {1..100}; do
        [[ -z $(members "$1") ]] && ! alive "$1" && return 0
        sleep 0.1
    done
    fail "The server does not end: process $1."
}

# Whether the server will be able to bind its port, asked of a socket bound as the server binds its own: to the
# first address that the system gives for the one passed, else for every address (IPv6's, which takes IPv4's along,
# where the machine has IPv6), with the address reused so that a connection that lingers after its close is no
# obstacle. It runs as the server will, so that a port that only root may bind is refused too. Prints why it cannot,
# unless the port is in use.
bindable() {
    "${as_server[@]}" perl -MSocket=:all -MErrno=EADDRINUSE -e '
        my ($host, $port) = @ARGV;
        sub refuse { print STDERR @_, "\n"; exit 2 }
        my ($error, @addresses);
        if (length $host) {
            ($error, @addresses) = getaddrinfo($host, $port, {socktype => SOCK_STREAM, flags => AI_NUMERICHOST});
            refuse("--bind takes an address of this machine, such as 192.168.1.10, not a name: $host") if $error;
        } else {
            for my $family (AF_INET6, AF_UNSPEC) {
                ($error, @addresses) = getaddrinfo(undef, $port,
                    {family => $family, socktype => SOCK_STREAM, flags => AI_PASSIVE | AI_ADDRCONFIG});
                last unless $error;
            }
            refuse("Port $port: $error") if $error;
        }
        for my $address (@addresses) {
            socket(my $socket, $address->{family}, $address->{socktype}, $address->{protocol}) or next;
            setsockopt($socket, SOL_SOCKET, SO_REUSEADDR, 1);
            setsockopt($socket, IPPROTO_IPV6, IPV6_V6ONLY, 0) if $address->{family} == AF_INET6;
            bind($socket, $address->{addr}) and exit 0;
            exit 1 if $! == EADDRINUSE;
            refuse("Port $port cannot be bound on ", $host || "every address", ": $!");
        }
        refuse("Port $port: no socket can be made: $!");
    ' "$bind" "$port" 2>&1
}

usage="Usage: ./server.sh [--port N] [--bind ADDRESS] | --stop"
port= bind= action=start
while (($#)); do
    case $1 in
    --port | --bind)
        (($# > 1)) && [[ -n $2 ]] || fail "$usage"
        declare "${1#--}=$2"
        shift
        ;;
    --stop) action=stop ;;
    *) fail "$usage" ;;
    esac
    shift
done

stop_command() {
    if running; then
        local stopped
        stopped=$(described)
        stop
        echo "$stopped was stopped."
    else
        echo "No server was running on $program_folder."
    fi
}

# A start that fails ends what it started, and so does one that is broken off, which says so.
pid=
trap '[[ -z $pid ]] || end "$pid"' EXIT
broken_off() {
    trap '' INT TERM HUP
    if [[ -n $pid ]]; then
        end "$pid"
        pid=
        fail "The start was broken off, so it ended the server it had started: no server of it runs."
    fi
    fail "The start was broken off before it started a server: no server of it runs."
}
[[ $action == stop ]] || trap broken_off INT TERM HUP

# Starts and stops of one program folder run one at a time, in the order they come: one that meets another waits for
# it, so that none writes the files of a server that another start is starting or a stop is stopping. A stop may take
# a minute and a start that replaces a server a little longer; one that has not ended within three is taken for stuck.
# The lock lies outside lock/, which a start replaces.
mkdir -p "$root"
exec {lock}>>"$root/start-stop.lock"
waited=
until flock --nonblock "$lock"; do
    if [[ -z $waited ]]; then
        echo "Another start or stop of the server on $program_folder is under way; this one waits for it to end."
        waited=$SECONDS
    fi
    ((SECONDS - waited < 180)) ||
        fail "Another start or stop of the server on $program_folder has not ended within 3 minutes; this one did nothing."
    # Short, so that a signal is acted on at once.
    sleep 0.1
done

start() {
    port=${port:-$(setting Port)}
    port=${port:-3050}
    [[ $port =~ ^[1-9][0-9]{0,4}$ ]] && ((port <= 65535)) || fail "Not a port number: $port"

    # Everything that can refuse the start is checked before the running server is touched, so that a refused start
    # leaves the shop with the server it had.
    install_packages "${server_packages[@]}"
    # Debian's build of Firebird writes its log to a path fixed when it was built, which no setting or variable moves
    # and which the confined server may not open: this library, preloaded into the server, opens its own log there.
    if [[ ! $root/server-log.so -nt $project/scripts/server-log.c ]]; then
        cc -shared -fPIC -O2 -Wall -Werror -o "$root/server-log.so.new" "$project/scripts/server-log.c" ||
            fail "The server is not started, because the library that keeps its log in $root does not build."
        # Renamed into place: a running server keeps the library it has loaded.
        mv -f "$root/server-log.so.new" "$root/server-log.so"
    fi
    confine=("setpriv" --no-new-privs "$project/scripts/confine.pl")
    # A confinement that cannot be laid says why; one that cannot withhold everything says what is left open.
    confined=$("${confine[@]}" --write=/ --listen="$port" -- true 2>&1) || fail "The server is not started. $confined"
    [[ -z $confined ]] || echo "$confined" >&2
    # Where the kernel lets an ordinary user have namespaces, the server sees nothing else at all, so that a file
    # outside looks the same to a station whether it exists or not; Landlock alone refuses only those that exist.
    as_server=(unshare --user --map-root-user)
    if ! "${as_server[@]}" --mount true 2>/dev/null; then
        echo "The kernel keeps namespaces from $(id -un): a station can tell whether a file outside the books exists." >&2
        as_server=()
    fi
    installed=$(dirname "$(ls /usr/lib/*/firebird/3.0/firebird.msg)")
    # Firebird reads "#" as the start of a comment and ";" as the end of a folder in these values.
    [[ $books != *[\#\;\"$'\n']* && $books != *'$('* ]] ||
        fail "The books' folder's path must not hold # ; \" \$( or a line break: $books"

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

    # The port's last, after any question. One that the running server holds is freed by its stop, unless another
    # program listens there too, which may be where the new server would bind.
    if ! refusal=$(bindable); then
        [[ -z $refusal ]] || fail "$refusal"
        running && listeners=$(on_port "$(<"$root/pid")") && [[ $listeners == *"1 "* && $listeners != *"0 "* ]] ||
            fail "Port $port is in use. Stop the other server (Debian's own: sudo systemctl disable --now firebird3.0) or pass --port."
    fi
    # The sockets that listen on the port now, without keeping the server from it: only a later one can take it.
    present=$(on_port "" | cut -d' ' -f2)
    if running; then
        replaced=$(described)
        stop
        echo "$replaced was stopped, to be replaced."
    fi

    mkdir -p "$root/lock" "$root/tmp"
    for shared in plugins intl plugins.conf firebird.msg; do
        ln -sfn "$installed/$shared" "$root/$shared"
    done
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

    # The service manager reads and writes wherever it is told, backups and restores included, so the server may read
    # only the system's programs, libraries and messages, its own folder and the books, and write only to the books and
    # to its own files. The program's backups are written by nbackup on this machine, as the shop's user, not by the
    # server. The rest of /etc stays out of reach, the users' list too: the server asks it only for a "firebird" user to
    # give its lock files to, which it does without.
    touch firebird.log
    # Its settings of plugins and character sets are links into /etc, which the kernel checks where they end.
    readable=(/usr /etc/ld.so.cache /dev/urandom "$root"
        "$(realpath "$installed/plugins.conf")" "$(realpath "$installed/intl/fbintl.conf")")
    for system in /lib /lib32 /lib64 /libx32 /bin /sbin /etc/localtime; do
        [[ -e $system ]] && readable+=("$system")
    done
    written=("$books" "$root/lock" "$root/tmp" "$root/security.fdb" "$root/firebird.log" /dev/null)
    # The books' folder is seen by the name the stations give, which may be a link to it.
    view=("$project/scripts/see-only.sh" "$root/view" "${readable[@]}" "${written[@]}" "$program_folder/datalar"
        "$project/scripts/confine.pl" --)
    mkdir -p view
    ((${#as_server[@]})) || view=()
    # It listens on its port, and on one that the system picks for a station that waits for events; it connects nowhere,
    # so that the password reaches no other service of this machine or its networks.
    # The loader splits LD_PRELOAD at blanks, which the program folder's path may hold, so the library is named from the
    # server's folder, where the server starts in the view too, whose change of root leaves it in /.
    setsid "${view[@]}" "${confine[@]}" "${readable[@]/#/--read=}" "${written[@]/#/--write=}" \
        --listen="$port" --listen=0 -- /usr/bin/env -C "$root" LD_PRELOAD=./server-log.so /usr/sbin/firebird \
        </dev/null >server.log 2>&1 &
    pid=$!
    # Ended by this script, which tells why; the shell need not tell of it too.
    disown "$pid"
    echo "$pid" >pid
    # Firebird keeps trying to bind a port in use, and stays when it gives up, so the wait ends as soon as the server
    # has ended or another program has taken its port.
    started=$SECONDS
    while ((SECONDS - started < 30)); do
        listeners=$(on_port "$pid")
        if [[ $listeners == *"1 "* ]]; then
            pid=
            echo "The server listens on port $port. Its password is in $settings; every terminal needs the same."
            exit
        fi
        ! taken "$listeners" || fail "Port $port was taken by another program as the server started, so it was ended."
        # Not `running`: until the started process has left this script for the server's program, its environment is
        # still the script's own.
        if ! alive "$pid"; then
            cat server.log >&2
            fail "The server ended as it started; see $root/server.log and $root/firebird.log."
        fi
        sleep 0.1
    done
    fail "The server did not listen on port $port within 30 seconds, so it was ended; see $root/firebird.log."
}

# Run with the lock's descriptor closed, the shell keeps it open for itself in a copy that it closes in every program
# it runs: the lock stays with this script alone, and a server that inherited it would hold it for as long as it runs.
case $action in
stop) stop_command {lock}>&- ;;
start) start {lock}>&- ;;
esac
