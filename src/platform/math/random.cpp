/*
 * Draws repeatable numbers, points, directions and rotations from one Mersenne Twister. All draws
 * share its state, so the number and order of calls decide what later ones give. Both `Range`
 * overloads, and `Value` through the float one, look first in a queue of scripted results, and a
 * scripted draw leaves the generator where it was.
 */
#include "platform/math/random.h"

#include <deque>
#include <optional>
#include <random>

namespace platform {

// The standard fixes the generator's output but not that of its distributions, so those are done here.
struct Random::Source {
    std::mt19937 Generator;
    std::deque<float> Scripted;

    std::optional<float> TakeScripted() {
        if (Scripted.empty()) return std::nullopt;
        const float result = Scripted.front();
        Scripted.pop_front();
        return result;
    }

    // Keeps the top 24 bits, as many as a float holds exactly, and divides by their largest value,
    // so 0 and 1 can both come out.
    float Unit() { return static_cast<float>(Generator() >> 8) / 0xffffff; }
    float Turn() { return Unit() * 2 * kPi; }
};

Random::Random(std::uint32_t seed) : m_Source(std::make_unique<Source>()) { Seed(seed); }

Random::~Random() = default;

void Random::Seed(std::uint32_t seed) {
    m_Source->Generator.seed(seed);
    m_Source->Scripted.clear();
}

void Random::Script(std::vector<float> results) {
    m_Source->Scripted.insert(m_Source->Scripted.end(), results.begin(), results.end());
}

int Random::Range(int min, int max) {
    if (const auto scripted = m_Source->TakeScripted()) return TruncateToInt(*scripted);
    const std::uint64_t count = std::abs(std::int64_t{max} - min);
    // The product of a 32-bit draw and the count fits 64 bits, and its upper half is in
    // 0..count-1. For `Range(2, 5)` the count is 3, and a draw of 0x80000000 gives 1 step, hence
    // 3.
    const auto steps = static_cast<std::int64_t>(m_Source->Generator() * count >> 32);
    return static_cast<int>(min < max ? min + steps : min - steps);
}

float Random::Range(float min, float max) {
    if (const auto scripted = m_Source->TakeScripted()) return *scripted;
    return std::lerp(min, max, m_Source->Unit());
}

float Random::Value() { return Range(0.0f, 1.0f); }

Vec2 Random::PointInDisc() {
    const float angle = m_Source->Turn();
    // The square root spreads the points evenly over the area; the bare draw would crowd them at
    // the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(m_Source->Unit());
}

Vec3 Random::Direction() {
    const float angle = m_Source->Turn();
    // Bands of equal height on a sphere have equal area, so an even height makes an even
    // direction.
    const float height = m_Source->Unit() * 2 - 1;
    const float radius = std::sqrt(1 - height * height);
    return {std::cos(angle) * radius, height, std::sin(angle) * radius};
}

Quat Random::Rotation() {
    const Quat aim = Quat::TurnBetween(Vec3::Forward(), Direction());
    return aim * Quat::AngleAxis(m_Source->Unit() * 360, Vec3::Forward());
}

}  // namespace platform
