#pragma once

#include <QString>

/// With a trailing "/".
QString sourceFolder();
QString buildFolder();
