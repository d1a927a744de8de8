#!/usr/bin/perl
# confine.pl [--read=PATH | --write=PATH]... -- COMMAND [ARGUMENT...]
# Runs COMMAND so that it, and whatever it starts, can read or run files only beneath the given paths, and create,
# change or remove them only beneath those given with --write (which may be read too). The kernel's Landlock enforces
# it, which needs no root; the caller must have set no_new_privs (setpriv --no-new-privs). Without Landlock the command
# does not run.
#
# Its standard input also stays open for good: closing descriptor 0 does nothing. A server that gave its standard
# input away would otherwise hand that number to its listening socket or to a database, and a failed request that
# closes a handle it never opened, which is 0, would take either with it.
use strict;
use warnings;
use Fcntl qw(O_RDONLY O_DIRECTORY);
use POSIX qw(uname);

# The same numbers on every architecture, because these calls came after the tables were made one.
use constant { CREATE_RULESET => 444, ADD_RULE => 445, RESTRICT_SELF => 446, RULE_PATH_BENEATH => 1 };
use constant { CREATE_RULESET_VERSION => 1 };

my $usage = "Usage: confine.pl [--read=PATH | --write=PATH]... -- COMMAND [ARGUMENT...]\n";
my (@read, @write);
while (@ARGV && $ARGV[0] ne '--') {
    my ($kind, $path) = shift(@ARGV) =~ /^--(read|write)=(.+)$/s or die $usage;
    push @{ $kind eq 'read' ? \@read : \@write }, $path;
}
shift @ARGV;
die $usage unless @ARGV;

my $abi = syscall(CREATE_RULESET, 0, 0, CREATE_RULESET_VERSION);
die "This system's kernel cannot keep a program to its own folders (Landlock is off).\n" if $abi < 1;

my $readFile = 1 << 0 | 1 << 2;                          # run and read a file
my $readRights = $readFile | 1 << 3;                     # and list a folder
# Every right that makes, changes or removes something; each later version of Landlock adds one that can be withheld.
my $writeFile = 1 << 1;                                  # write to a file
my $writeRights = $writeFile;
$writeRights |= 1 << $_ for 4 .. 12;                     # remove and make entries of every kind
$writeRights |= 1 << 13 if $abi >= 2;                    # move or link an entry to another folder
$writeFile |= 1 << 14, $writeRights |= 1 << 14 if $abi >= 3;    # truncate

my $ruleset = syscall(CREATE_RULESET, pack('Q', $readRights | $writeRights), 8, 0);
die "Landlock: $!\n" if $ruleset < 0;
sub allow {
    my ($path, $folderRights, $fileRights) = @_;
    my $isFolder = -d $path;
    sysopen(my $handle, $path, O_RDONLY | ($isFolder ? O_DIRECTORY : 0)) or die "$path: $!\n";
    my $rule = pack('Ql', $isFolder ? $folderRights : $fileRights, fileno $handle);
    syscall(ADD_RULE, $ruleset, RULE_PATH_BENEATH, $rule, 0) == 0 or die "Landlock: $path: $!\n";
}
allow($_, $readRights, $readFile) for @read;
allow($_, $readRights | $writeRights, $readFile | $writeFile) for @write;

# A filter of system calls (seccomp) that answers close(0) with success and leaves the descriptor be. Its numbers are
# those of each architecture: the name the kernel gives it, the number of prctl and close, and whether it is big-endian.
my %machines = (
    x86_64 => [0xC000003E, 157, 3, 0],
    aarch64 => [0xC00000B7, 167, 57, 0],
    riscv64 => [0xC00000F3, 167, 57, 0],
    i686 => [0x40000003, 172, 6, 0],
    armv7l => [0x40000028, 172, 6, 0],
    ppc64le => [0xC0000015, 171, 6, 0],
    s390x => [0x80000016, 172, 6, 1],
);
my $machine = (uname())[4];
my ($arch, $prctl, $close, $bigEndian) = @{ $machines{$machine} // die "confine.pl does not know the machine $machine.\n" };
my $statement = sub { pack('SCCL', @_) };
my $filter = join '',
    $statement->(0x20, 0, 0, 4),                         # load the architecture
    $statement->(0x15, 0, 5, $arch),                     # not this one: allow
    $statement->(0x20, 0, 0, 0),                         # load the call's number
    $statement->(0x15, 0, 3, $close),                    # not close: allow
    $statement->(0x20, 0, 0, $bigEndian ? 20 : 16),      # load the low half of its first argument
    $statement->(0x15, 0, 1, 0),                         # not 0: allow
    $statement->(0x06, 0, 0, 0x00050000),                # return 0 (an error number of 0), not calling it
    $statement->(0x06, 0, 0, 0x7FFF0000);                # allow
my $program = pack('S x![P] P', length($filter) / 8, $filter);
syscall($prctl, 22, 2, $program, 0, 0) == 0 or die "seccomp: $!\n";    # PR_SET_SECCOMP, SECCOMP_MODE_FILTER

syscall(RESTRICT_SELF, $ruleset, 0) == 0 or die "Landlock: $!\n";
exec { $ARGV[0] } @ARGV or die "$ARGV[0]: $!\n";
