#pragma once

#include <array>
#include <cstdint>

// The mulberry32 generator. Whatever is scattered starts one at a fixed seed, so a day looks the same at every redraw
// and on every device.
class Mulberry32 {
public:
    explicit Mulberry32(std::uint32_t seed) : m_state(seed) {}

    // From 0 up to, but not including, 1.
    double next() {
        m_state += 0x6D2B79F5;
        std::uint32_t z = m_state;
        z = (z ^ (z >> 15)) * (z | 1);
        z ^= z + (z ^ (z >> 7)) * (z | 61);
        return (z ^ (z >> 14)) / 4294967296.0;
    }

    // Several draws in a fixed order, which the operands of one expression would not have.
    template <std::size_t count>
    std::array<double, count> next() {
        std::array<double, count> draws{};
        for (double& draw : draws)
            draw = next();
        return draws;
    }

private:
    std::uint32_t m_state;
};
