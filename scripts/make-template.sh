#!/usr/bin/env bash
# Builds the empty template database from its SQL and brings it to this version: make-template.sh ISQL SCHEMA UPGRADE
# TARGET, where UPGRADE is the build's upgrade_template.
set -euo pipefail
isql=$1 schema=$2 upgrade=$3 target=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo "CREATE DATABASE '$work/template.fdb' PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8 COLLATION UNICODE_CI_AI;"
    cat "$schema"
} >"$work/template.sql"
# The embedded engine needs a lock folder that this user may write to.
FIREBIRD_LOCK=$work env -u ISC_PASSWORD "$isql" -quiet -bail -user SYSDBA -charset UTF8 -input "$work/template.sql"
# Firebird makes it private, but it holds nothing, and another user may install or test this build.
chmod 644 "$work/template.fdb"
# No automatic sweep. After a crash Firebird 3 can take a changed page for one already swept, skip it, and from then on
# count the dead write's rows on it as committed. Old row versions are cleared as they are read, without a sweep.
FIREBIRD_LOCK=$work env -u ISC_PASSWORD "$(dirname "$isql")/gfix" -user SYSDBA -housekeeping 0 "$work/template.fdb"
# Every step of the upgrade and the guard against older programs, as the login gives them to older books.
FIREBIRD_LOCK=$work env -u ISC_PASSWORD "$upgrade" "$work/template.fdb"
mv "$work/template.fdb" "$target"
