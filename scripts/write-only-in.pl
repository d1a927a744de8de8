#!/usr/bin/perl
# write-only-in.pl PATH... -- COMMAND [ARGUMENT...]
# Runs COMMAND so that it, and whatever it starts, can create, change or remove files only beneath the given folders
# and in the given files. Reading stays free. The kernel's Landlock enforces it, which needs no root; the caller must
# have set no_new_privs (setpriv --no-new-privs). Without Landlock the command does not run.
use strict;
use warnings;
use Fcntl qw(O_RDONLY O_DIRECTORY);

# The same numbers on every architecture, because these calls came after the tables were made one.
use constant { CREATE_RULESET => 444, ADD_RULE => 445, RESTRICT_SELF => 446, RULE_PATH_BENEATH => 1 };
use constant { CREATE_RULESET_VERSION => 1 };

my @paths;
push @paths, shift @ARGV while @ARGV && $ARGV[0] ne '--';
shift @ARGV;
die "Usage: write-only-in.pl PATH... -- COMMAND [ARGUMENT...]\n" unless @paths && @ARGV;

my $abi = syscall(CREATE_RULESET, 0, 0, CREATE_RULESET_VERSION);
die "This system's kernel cannot keep a program to its own folders (Landlock is off).\n" if $abi < 1;

# Every right that makes, changes or removes something; each later version of Landlock adds one that can be withheld.
my $fileRights = 1 << 1;                                 # write to a file
my $writeRights = $fileRights;
$writeRights |= 1 << $_ for 4 .. 12;                     # remove and make entries of every kind
$writeRights |= 1 << 13 if $abi >= 2;                    # move or link an entry to another folder
$fileRights |= 1 << 14, $writeRights |= 1 << 14 if $abi >= 3;    # truncate

my $ruleset = syscall(CREATE_RULESET, pack('Q', $writeRights), 8, 0);
die "Landlock: $!\n" if $ruleset < 0;
for my $path (@paths) {
    my $isFolder = -d $path;
    sysopen(my $handle, $path, O_RDONLY | ($isFolder ? O_DIRECTORY : 0)) or die "$path: $!\n";
    my $rule = pack('Ql', $isFolder ? $writeRights : $fileRights, fileno $handle);
    syscall(ADD_RULE, $ruleset, RULE_PATH_BENEATH, $rule, 0) == 0 or die "Landlock: $path: $!\n";
}
syscall(RESTRICT_SELF, $ruleset, 0) == 0 or die "Landlock: $!\n";
exec { $ARGV[0] } @ARGV or die "$ARGV[0]: $!\n";
