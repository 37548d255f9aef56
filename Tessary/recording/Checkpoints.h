#pragma once

#include "core/records/base/Worker.h"

class Store;

// Moves the store's journal into its file, in the background. SQLite would leave that to whichever write comes next,
// and after a privacy pass or an import that held a sample, and the main thread with it, for seconds.
class Checkpoints {
public:
    // From now on this connection makes none itself.
    explicit Checkpoints(const Store& store);

    void make();

private:
    QString m_file;
    Worker m_worker;
};
