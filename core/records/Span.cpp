#include "core/records/Span.h"

bool Span::operator==(const Span& other) const {
    return start == other.start && end == other.end && kind == other.kind && sameText(bundleID, other.bundleID) &&
           sameText(app, other.app) && sameText(title, other.title) && sameText(url, other.url) &&
           sameText(domain, other.domain) && sameText(device, other.device);
}
