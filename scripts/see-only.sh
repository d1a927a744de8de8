#!/usr/bin/env bash
# see-only.sh FOLDER PATH... -- COMMAND [ARGUMENT...]
# Runs COMMAND in a view of the machine that holds only the given paths, each where it is, so that any other file
# is missing to it, whether it exists or not. The view is built on the empty FOLDER, in a mount namespace of a user
# namespace of its own, which needs no root; COMMAND runs as root there, which is the calling user outside, with no
# power over any file that user does not own. Fails when the kernel keeps such namespaces from ordinary users.
set -euo pipefail
# chroot lies in sbin, which an ordinary user's PATH often lacks.
PATH=$PATH:/usr/sbin:/sbin

if [[ ${1:-} != --inside ]]; then
    exec unshare --user --map-root-user --mount --propagation private -- "$BASH" "$0" --inside "$@"
fi
shift
view=$1
shift
mount -t tmpfs -o mode=0755 view "$view"
while (($#)) && [[ $1 != -- ]]; do
    path=$1
    shift
    # Already there beneath a folder of the view: the same file.
    [[ -e $view$path || -L $view$path ]] && continue
    mkdir -p "$view$(dirname "$path")"
    if [[ -L $path ]]; then
        # /lib, which is a link into /usr on most systems, or a folder moved to another disk: the same link, to the
        # same place, which must be in the view too.
        ln -s "$(readlink "$path")" "$view$path"
        continue
    fi
    if [[ -d $path ]]; then
        mkdir -p "$view$path"
    else
        : >"$view$path"
    fi
    # With the folders mounted beneath it, but not with the view itself where it lies beneath.
    if [[ $view == "$path"/* ]]; then
        mount --bind "$path" "$view$path"
    else
        mount --rbind "$path" "$view$path"
    fi
done
shift
exec chroot "$view" "$@"
