#pragma once

#include "core/records/Span.h"

#include <vector>

// What the generated person does for some minutes at a time.
enum class Pastime { coding, research, writing, asking, chat, mail, meeting, reading, social, errands, film };

struct PastimeProfile {
    // The windows and pages it moves between, the likeliest first, as spans without times. "{n}" in a title or an
    // address stands for a number that keeps changing.
    std::vector<Span> windows;
    Seconds usualLength = 0;
    int keysPerMinute = 0;
    // One window stays in front for many minutes.
    bool lingers = false;
};

const PastimeProfile& profile(Pastime pastime);

// The phone's applications, the likeliest first, as spans without times or device.
const std::vector<Span>& phoneApplications();
