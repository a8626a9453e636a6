#pragma once

#include <string>
#include <vector>

namespace Vessalin::Sound
{
/// A clip of fixed length. What rings on past its end is heard at its start, so that a loop has no seam.
class Clip
{
public:
    explicit Clip(double seconds);

    /// Adds one note, which fades in and out. Throws for an unknown voice.
    void Play(const std::string& voice, int midiNote, double start, double seconds, double gain);
    /// A mono 16-bit WAV file whose loudest sample is `peak`.
    std::string ToWav(double peak) const;

    /// How long a note of that voice rings on after its end.
    static double Release(const std::string& voice);

private:
    std::vector<double> samples;
};
} // namespace Vessalin::Sound
