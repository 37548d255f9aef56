#pragma once

#include <QTemporaryDir>

// Cuts this process and its children off from the person running them: a throw-away home folder, no display, no buses,
// American English and Berlin time. Made first thing in main().
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir m_home;
};
