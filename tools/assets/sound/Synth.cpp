/*
 * Synthesises notes and packs them as a mono 16-bit WAV. Play adds each note to the clip's shared
 * samples and wraps past the end, so notes can overlap and a looped clip carries its tails over to
 * its start. ToWav scales the mix by its loudest sample, so it belongs after the last Play.
 */
#include "assets/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>

namespace Vessalin::Sound
{
namespace
{
constexpr int Rate = 22050;

struct Voice
{
    // Strengths of the pitch itself and of 2, 3 and 4 times its frequency.
    std::array<double, 4> harmonics;
    double attack;
    /// For each second; higher harmonics die sooner.
    double decay;
    double release;
    double noise = 0;
    /// How far above its pitch a note starts.
    double bend = 0;
};

const Voice& VoiceNamed(const std::string& name)
{
    static const std::map<std::string, Voice> voices{
        {"flute", {{1, 0.2, 0.08, 0}, 0.06, 0.3, 0.25}},  {"horn", {{0.8, 0.5, 0.3, 0.15}, 0.04, 0.5, 0.15}},
        {"harp", {{1, 0.45, 0.2, 0.1}, 0.005, 3.5, 0.4}}, {"bell", {{1, 0, 0.25, 0.2}, 0.004, 1.8, 1}},
        {"pad", {{1, 0.3, 0.1, 0}, 0.5, 0, 0.7}},         {"drum", {{1, 0.3, 0, 0}, 0.003, 12, 0.2, 0.5, 1.5}},
        {"brush", {{0, 0, 0, 0}, 0.03, 14, 0.12, 2}}};
    // An unknown name throws std::out_of_range.
    return voices.at(name);
}

double Fade(double progress)
{
    const double part = std::clamp(progress, 0.0, 1.0);
    return part * part * (3 - 2 * part);
}

// Lowest byte first, as WAV wants: 22050 becomes 22 56 00 00 in hex. A negative sample, cast to
// unsigned, keeps its two's complement in the low bytes.
void Append(std::string& bytes, std::size_t value, int width)
{
    for (int at = 0; at < width; ++at)
        bytes += static_cast<char>(value >> (8 * at));
}
} // namespace

Clip::Clip(double seconds) : samples(static_cast<std::size_t>(std::ceil(seconds * Rate))) {}

double Clip::Release(const std::string& voice)
{
    return VoiceNamed(voice).release;
}

void Clip::Play(const std::string& voiceName, int midiNote, double start, double seconds, double gain)
{
    constexpr double noiseSmoothing = 0.25;
    const auto& voice = VoiceNamed(voiceName);
    // Radians per sample: note 69 is 440 Hz, and 12 notes more double it.
    const double step = 2 * std::numbers::pi * 440 * std::exp2((midiNote - 69) / 12.0) / Rate;
    const double length = seconds + voice.release;
    const auto first = static_cast<std::size_t>(start * Rate);
    // Seeded by the start, so that each run gives the same noise.
    std::minstd_rand chance(first + 1);
    std::uniform_real_distribution white(-1.0, 1.0);
    double phase = 0;
    double noise = 0;
    for (int at = 0; at < length * Rate; ++at)
    {
        const double time = static_cast<double>(at) / Rate;
        const double left = std::exp(-voice.decay * time);
        phase += step * (1 + voice.bend * left * left);
        noise += (white(chance) - noise) * noiseSmoothing;
        double wave = voice.noise * noise * left;
        double strength = left;
        for (std::size_t harmonic = 0; harmonic < voice.harmonics.size(); ++harmonic, strength *= left)
            wave += voice.harmonics[harmonic] * strength * std::sin(phase * static_cast<double>(harmonic + 1));
        // The second fade stays at 1 until `seconds` have passed and reaches 0 at `length`.
        samples[(first + at) % samples.size()] +=
            wave * gain * Fade(time / voice.attack) * Fade((length - time) / voice.release);
    }
}

std::string Clip::ToWav(double peak) const
{
    constexpr int sampleBytes = 2;
    constexpr int headerRest = 36;
    constexpr int formatBytes = 16;
    std::string bytes = "RIFF";
    Append(bytes, headerRest + samples.size() * sampleBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, formatBytes, 4);
    Append(bytes, 1, 2); // Plain samples,
    Append(bytes, 1, 2); // in one channel.
    Append(bytes, Rate, 4);
    Append(bytes, std::size_t{Rate} * sampleBytes, 4);
    Append(bytes, sampleBytes, 2);
    Append(bytes, std::size_t{sampleBytes} * 8, 2);
    bytes += "data";
    Append(bytes, samples.size() * sampleBytes, 4);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The loudest sample, of either sign, lands at `peak` of the 16-bit range: 0.5 gives about
    // 16384. A `peak` of at most 1 keeps the samples within two bytes.
    const double scale = peak * INT16_MAX / std::max(-lowest, highest);
    for (const double sample : samples)
        Append(bytes, static_cast<std::size_t>(std::lround(sample * scale)), sampleBytes);
    return bytes;
}
} // namespace Vessalin::Sound
