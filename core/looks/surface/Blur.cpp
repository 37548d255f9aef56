#include "core/looks/surface/Blur.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::size_t channels = 4;

std::vector<float> gaussianKernel(double sigma) {
    const int radius = static_cast<int>(std::ceil(gaussianReach * sigma));
    std::vector<float> weights;
    float total = 0;
    for (int offset = -radius; offset <= radius; ++offset)
        total += weights.emplace_back(static_cast<float>(std::exp(-offset * offset / (2 * sigma * sigma))));
    for (float& weight : weights)
        weight /= total;
    return weights;
}

// Each of the `count` results is the weighted sum of the values that follow its own place `stride` apart.
void convolve(const float* values, std::size_t stride, const std::vector<float>& kernel, float* results,
              std::size_t count) {
    for (std::size_t pixel = 0; pixel < count; pixel += channels) {
        float sums[channels] = {};
        const float* tap = values + pixel;
        for (const float weight : kernel) {
            for (std::size_t channel = 0; channel < channels; ++channel)
                sums[channel] += weight * tap[channel];
            tap += stride;
        }
        std::ranges::copy(sums, results + pixel);
    }
}

} // namespace

void gaussianBlur(QImage& image, double sigma) {
    if (!(sigma > 0))
        return;
    const std::vector<float> kernel = gaussianKernel(sigma);
    const std::size_t radius = kernel.size() / 2;
    const std::size_t rowLength = channels * image.width();

    // Both buffers have a transparent margin, so that no tap needs a bounds check.
    std::vector<float> row(rowLength + 2 * radius * channels);
    std::vector<float> blurredAcross(rowLength * (image.height() + 2 * radius));
    for (int y = 0; y < image.height(); ++y) {
        std::copy_n(image.constScanLine(y), rowLength, &row[radius * channels]);
        convolve(row.data(), channels, kernel, &blurredAcross[(y + radius) * rowLength], rowLength);
    }
    for (int y = 0; y < image.height(); ++y) {
        convolve(&blurredAcross[y * rowLength], rowLength, kernel, row.data(), rowLength);
        // NOLINTBEGIN(bugprone-incorrect-roundings): never negative, and unlike lround() this is vectorised.
        std::transform(row.data(), row.data() + rowLength, image.scanLine(y),
                       [](float value) { return static_cast<uchar>(value + 0.5F); });
        // NOLINTEND(bugprone-incorrect-roundings)
    }
}
