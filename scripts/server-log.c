// Preloaded into the server by server.sh. Debian's build of Firebird has the path of its log built in, a folder of the
// system that the confined server may not open, and no setting or variable moves it. So an open of exactly that path
// opens firebird.log in the server's own folder, which FIREBIRD names, and where the service manager finds it too when
// a station asks for the log; every other open passes through unchanged. Firebird opens its log only with fopen64:
// each of its modules imports that, and none imports fopen.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char builtIn[] = "/var/log/firebird/firebird3.0.log";

FILE* fopen64(const char* path, const char* mode)
{
    // Looked up at each call, as the folder is: no state of its own, and the server never changes its environment.
    FILE* (*next)(const char*, const char*) = (FILE * (*)(const char*, const char*)) dlsym(RTLD_NEXT, "fopen64");
    const char* folder = getenv("FIREBIRD");
    char own[PATH_MAX];
    if (path && folder && strcmp(path, builtIn) == 0 &&
        snprintf(own, sizeof own, "%s/firebird.log", folder) < (int)sizeof own)
        path = own;
    return next(path, mode);
}
