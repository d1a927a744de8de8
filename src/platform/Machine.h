#pragma once

// What the program asks of the computer that it runs on.

#include <QString>

#include <vector>

/// The IPv4 address under which the other stations reach this one; empty when it has none.
QString YerelIpAdresi();

struct Drive {
    QString caption;
    QString path;
};

/// Where this user can keep files: the home folder first, then the mounted volumes.
std::vector<Drive> writableDrives();

/// Starts the desktop's calculator, if it has one.
void startCalculator();
