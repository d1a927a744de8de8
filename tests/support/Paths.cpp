#include "support/Paths.h"

QString sourceFolder()
{
    return SOURCE_DIR "/";
}

QString buildFolder()
{
    return BUILD_DIR "/";
}
