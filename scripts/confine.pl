#!/usr/bin/perl
# confine.pl [--read=PATH | --write=PATH | --listen=PORT]... -- COMMAND [ARGUMENT...]
# Runs COMMAND so that it, and whatever it starts, can read or run files only beneath the given paths, and create,
# change or remove them only beneath those given with --write (which may be read too). Nor can it connect a socket to
# anything, of this machine or another, or listen on a TCP port other than those given with --listen (0 is the one
# the system picks when asked for any). The kernel's Landlock and a filter of system calls enforce it, which needs no
# root; the caller must have set no_new_privs (setpriv --no-new-privs). Without Landlock the command does not run; with
# a Landlock too old for the network (before Linux 6.7) it may listen on any port, and says so. Its calls must be those
# of the interpreter's own architecture and convention: one made in another (a 32-bit call on a 64-bit machine) ends it.
#
# Its standard input also stays open for good: closing descriptor 0 does nothing. A server that gave its standard
# input away would otherwise hand that number to its listening socket or to a database, and a failed request that
# closes a handle it never opened, which is 0, would take either with it.
#
# Every refusal names its cause, which the caller passes on.
use strict;
use warnings;
use Fcntl qw(O_RDONLY O_DIRECTORY);

my $usage = "Usage: confine.pl [--read=PATH | --write=PATH | --listen=PORT]... -- COMMAND [ARGUMENT...]\n";
my (@read, @write, @listen);
while (@ARGV && $ARGV[0] ne '--') {
    my ($kind, $value) = shift(@ARGV) =~ /^--(read|write|listen)=(.+)$/s or die $usage;
    die "Not a port number: $value\n" if $kind eq 'listen' && ($value !~ /^[0-9]{1,5}$/ || $value > 65535);
    push @{ { read => \@read, write => \@write, listen => \@listen }->{$kind} }, $value;
}
shift @ARGV;
die $usage unless @ARGV;

# The numbers of system calls are those of the program that makes them, this interpreter, and not those of the
# machine that the kernel names: a 64-bit kernel runs 32-bit programs, and under `setarch linux32` it gives 64-bit
# ones the name of a 32-bit machine. The interpreter's ELF header tells its class, byte order and machine, which make
# up the kernel's own name for the architecture of its calls (AUDIT_ARCH_*), and that name picks the numbers of prctl,
# close, connect and, where the sockets' calls also come through one call, socketcall.
my %architectures = (
    0xC000003E => [157, 3, 42],          # x86-64
    0xC00000B7 => [167, 57, 203],        # AArch64
    0xC00000F3 => [167, 57, 203],        # RISC-V, 64-bit
    0x40000003 => [172, 6, 362, 102],    # i386
    0x40000028 => [172, 6, 283],         # ARM, 32-bit
    0xC0000015 => [171, 6, 328, 102],    # POWER, 64-bit, little-endian
    0x80000016 => [172, 6, 362, 102],    # IBM Z, 64-bit
);
my $arch;
# The running program itself; where /proc is not mounted, the file it was started from.
for my $image ('/proc/self/exe', $^X) {
    open(my $file, '<:raw', $image) or next;
    (read($file, my $header, 20) // 0) == 20 or next;
    my ($magic, $class, $order) = unpack('a4 C C', $header);
    next unless $magic eq "\x7FELF";
    my $machine = unpack($order == 2 ? 'n' : 'v', substr($header, 18, 2));
    $arch = $machine | ($class == 2 ? 0x80000000 : 0) | ($order == 1 ? 0x40000000 : 0);
    last;
}
die "The interpreter's own program cannot be read, so the numbers of its system calls are unknown.\n"
    unless defined $arch;
my ($prctl, $close, $connect, $socketcall) = @{ $architectures{$arch}
        // die sprintf("confine.pl does not know the system calls of its interpreter's architecture (%#x).\n", $arch) };
my $bigEndian = !($arch & 0x40000000);

# The same numbers on every architecture above, because these calls came after their tables were made one.
use constant { CREATE_RULESET => 444, ADD_RULE => 445, RESTRICT_SELF => 446 };
use constant { RULE_PATH_BENEATH => 1, RULE_NET_PORT => 2, CREATE_RULESET_VERSION => 1 };

# Each answer of a kernel that gives no version of Landlock calls for something else to be done.
my $abi = syscall(CREATE_RULESET, 0, 0, CREATE_RULESET_VERSION);
if ($abi < 1) {
    my $answer = "the kernel answered: $!";
    die "This system's kernel has no Landlock (Linux 5.13 and later have it), so it cannot keep a program to its own "
        . "folders ($answer).\n" if $!{ENOSYS};
    die "This system's kernel was started with Landlock off, so it cannot keep a program to its own folders: add "
        . "landlock to the list of its lsm= boot setting ($answer).\n" if $!{EOPNOTSUPP};
    die "A filter of system calls that this program was started under, such as a container's or a service manager's "
        . "own, keeps it from Landlock, so it cannot be kept to its own folders ($answer).\n" if $!{EPERM};
    die "This system's kernel gives no Landlock, so it cannot keep a program to its own folders ($answer).\n";
}

my $readFile = 1 << 0 | 1 << 2;                          # run and read a file
my $readRights = $readFile | 1 << 3;                     # and list a folder
# Every right that makes, changes or removes something; each later version of Landlock adds one that can be withheld.
my $writeFile = 1 << 1;                                  # write to a file
my $writeRights = $writeFile;
$writeRights |= 1 << $_ for 4 .. 12;                     # remove and make entries of every kind
$writeRights |= 1 << 13 if $abi >= 2;                    # move or link an entry to another folder
$writeFile |= 1 << 14, $writeRights |= 1 << 14 if $abi >= 3;    # truncate
# Version 4 withholds listening on a TCP port and connecting to one, which a rule gives back for a port.
my ($bindTcp, $connectTcp) = (1 << 0, 1 << 1);
my $network = $abi >= 4;

my $attributes = $network ? pack('QQ', $readRights | $writeRights, $bindTcp | $connectTcp)
                          : pack('Q', $readRights | $writeRights);
my $ruleset = syscall(CREATE_RULESET, $attributes, length $attributes, 0);
die "The kernel made no set of Landlock rules: $!\n" if $ruleset < 0;
sub allow {
    my ($path, $folderRights, $fileRights) = @_;
    my $isFolder = -d $path;
    sysopen(my $handle, $path, O_RDONLY | ($isFolder ? O_DIRECTORY : 0)) or die "$path: $!\n";
    my $rule = pack('Ql', $isFolder ? $folderRights : $fileRights, fileno $handle);
    syscall(ADD_RULE, $ruleset, RULE_PATH_BENEATH, $rule, 0) == 0
        or die "The kernel refused the Landlock rule of $path: $!\n";
}
allow($_, $readRights, $readFile) for @read;
allow($_, $readRights | $writeRights, $readFile | $writeFile) for @write;
if ($network) {
    for my $port (@listen) {
        syscall(ADD_RULE, $ruleset, RULE_NET_PORT, pack('QQ', $bindTcp, $port), 0) == 0
            or die "The kernel refused the Landlock rule of port $port: $!\n";
    }
} else {
    warn "This system's kernel lets the confined program listen on any TCP port (Landlock's network rules, which "
        . "keep it to its own, came with Linux 6.7).\n";
}

# A filter of system calls (seccomp) that answers close(0) with success and leaves the descriptor be, and refuses every
# connect, as Landlock's network rules refuse those of TCP: so the command connects nowhere, by TCP, UDP or a local
# socket, also on a kernel that has no such rules. Each statement is a code, a value, and where a test jumps when it
# holds and when not.
#
# A call made in another convention than the interpreter's own (the 32-bit calls that a 64-bit kernel also takes, or on
# x86-64 those of x32, whose numbers have 0x40000000 added and the same architecture) has numbers of another table,
# which this filter would read wrongly: it ends the program, as the usual confinement of services to native calls
# does, and the kernel's own example filter. No program of the interpreter's architecture makes such a call but code
# that means to slip past the filter, so ending it stops nothing that the server does, where an error would let that
# code go on trying. The whole process ends, not its thread alone, which would leave a server that no longer answers
# still holding its port. A command of another architecture than the interpreter's ends at its first call.
my $argument = $bigEndian ? 20 : 16;                     # the low half of the call's first argument
my @filter = (
    [load => 4],                                         # the architecture
    [equal => $arch, 'next', 'end'],
    [load => 0],                                         # the call's number
    # x32's numbers; those from 0x80000000 on are negative, which the kernel answers with ENOSYS.
    $arch == 0xC000003E ? ([at_least => 0x40000000, 'next', 'native'], [at_least => 0x80000000, 'native', 'end']) : (),
    native => [equal => $close, 'close', 'next'],
    [equal => $connect, 'refuse', 'next'],
    [equal => $socketcall // 0xFFFFFFFF, 'socketcall', 'allow'],
    close => [load => $argument],                        # the descriptor
    [equal => 0, 'succeed', 'allow'],
    socketcall => [load => $argument],                   # the call of the sockets that it stands for
    [equal => 3, 'refuse', 'allow'],                     # connect
    succeed => [return => 0x00050000],                   # an error number of 0, not calling it
    refuse => [return => 0x00050000 | 13],               # EACCES, which Landlock answers too
    allow => [return => 0x7FFF0000],
    end => [return => 0x80000000],                       # the process is killed, by SIGSYS
);
my %codes = (load => 0x20, equal => 0x15, at_least => 0x35, return => 0x06);
my (%at, @statements);
ref ? push(@statements, $_) : ($at{$_} = @statements) for @filter;
my $filter = '';
for my $i (0 .. $#statements) {
    my ($code, $value, @to) = @{ $statements[$i] };
    my @jumps = map { !defined || $_ eq 'next' ? 0 : $at{$_} - $i - 1 } @to[0, 1];
    $filter .= pack('SCCL', $codes{$code}, @jumps, $value);
}
my $program = pack('S x![P] P', length($filter) / 8, $filter);
syscall($prctl, 22, 2, $program, 0, 0) == 0 or die "The kernel refused the filter of system calls (seccomp): $!\n";

syscall(RESTRICT_SELF, $ruleset, 0) == 0 or die "The kernel did not lay the Landlock rules: $!\n";
exec { $ARGV[0] } @ARGV or die "$ARGV[0]: $!\n";
