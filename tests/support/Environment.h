#pragma once

/// Keeps a program away from the user's screen, server password and lock folder. To be called before its Application
/// is made.
void isolateEnvironment();
