#pragma once

// Presents painted texts, and the kit's buttons with their selected state, to screen readers.
namespace Accessibility {

// Safe to call any number of times.
void install();

} // namespace Accessibility
