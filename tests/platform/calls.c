// The system calls that the confinement's tests make as a program of their own, in C because they need the
// machine's registers.
//
// calls connect CONVENTION PATH
//     Connects a socket to the local socket at PATH through the calls of CONVENTION: "i386" (the 32-bit convention's
//     connect), "socketcall" (the same convention's call that stands for all calls of sockets) or "x32" (x86-64's
//     convention of 32-bit pointers). Prints "connected", "refused: ERROR" or "ended: SIGNAL". The call is made in a
//     child, so that a kernel that ends it still lets the parent say so.
// calls answer CALL ERROR COMMAND [ARGUMENT...]
//     Runs COMMAND under a filter of system calls that answers the call numbered CALL with the error number ERROR,
//     as a container's or a service manager's own filter may; sets no_new_privs for it.
#define _GNU_SOURCE
#include <errno.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__x86_64__)
// The 32-bit convention from a 64-bit program: its numbers, and arguments in the low halves of the registers.
static int i386Call(uint32_t number, uint32_t a, uint32_t b, uint32_t c)
{
    long result;
    __asm__ volatile("int $0x80"
                     : "=a"(result)
                     : "a"(number), "b"(a), "c"(b), "d"(c)
                     : "r8", "r9", "r10", "r11", "memory", "cc");
    if ((int)result < 0) {
        errno = -(int)result;
        return -1;
    }
    return (int)result;
}

static int connectThrough(const char* convention, int descriptor, const struct sockaddr_un* address)
{
    const uint32_t to = (uint32_t)(uintptr_t)address, length = sizeof *address;
    if (strcmp(convention, "i386") == 0)
        return i386Call(362, descriptor, to, length);
    if (strcmp(convention, "socketcall") == 0) {
        uint32_t* arguments = (uint32_t*)(address + 1);
        arguments[0] = descriptor, arguments[1] = to, arguments[2] = length;
        return i386Call(102, 3, (uint32_t)(uintptr_t)arguments, 0);
    }
    if (strcmp(convention, "x32") == 0)
        return syscall(0x40000000 | 42, descriptor, address, length);
    fprintf(stderr, "No such convention: %s\n", convention);
    exit(2);
}
#else
static int connectThrough(const char* convention, int descriptor, const struct sockaddr_un* address)
{
    (void)descriptor, (void)address;
    fprintf(stderr, "This machine has no convention %s.\n", convention);
    exit(2);
}
#endif

static int connectTo(const char* convention, const char* path)
{
    // Below 4 GiB, where the 32-bit convention's pointers reach.
    struct sockaddr_un* address =
        mmap(NULL, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    if (address == MAP_FAILED) {
        perror("mmap");
        return 2;
    }
    address->sun_family = AF_UNIX;
    strncpy(address->sun_path, path, sizeof address->sun_path - 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (connectThrough(convention, descriptor, address) == 0)
            printf("connected\n");
        else
            printf("refused: %s\n", strerror(errno));
        return 0;
    }
    int status;
    if (waitpid(child, &status, 0) != child) {
        perror("waitpid");
        return 2;
    }
    if (WIFSIGNALED(status))
        printf("ended: %s\n", strsignal(WTERMSIG(status)));
    return 0;
}

static int answer(int call, int error, char** command)
{
    struct sock_filter statements[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog filter = {sizeof statements / sizeof *statements, statements};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        perror("seccomp");
        return 2;
    }
    execvp(command[0], command);
    perror(command[0]);
    return 2;
}

int main(int count, char** arguments)
{
    if (count == 4 && strcmp(arguments[1], "connect") == 0)
        return connectTo(arguments[2], arguments[3]);
    if (count >= 5 && strcmp(arguments[1], "answer") == 0)
        return answer(atoi(arguments[2]), atoi(arguments[3]), arguments + 4);
    fprintf(stderr, "Usage: calls connect CONVENTION PATH | calls answer CALL ERROR COMMAND [ARGUMENT...]\n");
    return 2;
}
