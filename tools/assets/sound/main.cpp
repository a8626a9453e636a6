// Synthesises the clips of one file of scores: render-sound SCORES FOLDER

#include "assets/sound/Synth.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace
{
using Vessalin::Sound::Clip;

constexpr int Octave = 12;
constexpr int Degrees = 7;
// One sign of a melody lasts one step, so a chord, which covers a whole bar, goes with eight
// signs.
constexpr int StepsPerBar = 8;
constexpr int DrumNote = 36;
constexpr double MusicPeak = 0.25;
constexpr double EffectPeak = 0.35;

class Score
{
public:
    explicit Score(const std::string& line)
    {
        std::istringstream words(line);
        double tempo = 0;
        // Six words are required, and a tempo of zero or less is refused because the step length
        // below is divided by it.
        if (!(words >> name >> tempo >> key >> mode >> voice >> melody) || tempo <= 0)
            throw std::runtime_error("the score is incomplete");
        // These three may be missing: a failed read leaves the string empty, and empty `chords`
        // makes `ToWav` choose `Effect` over `Loop`.
        words >> chords >> figure >> drums;
        // Commas take no time, so they go before the signs are counted and played as steps.
        std::erase(melody, ',');
        // Two steps make a beat: at tempo 120 a step lasts 0.25 s and a bar 2 s.
        step = 30 / tempo;
        if (!chords.empty() && melody.size() != chords.size() * StepsPerBar)
            throw std::runtime_error("the melody does not fill its bars");
    }

    std::string ToWav() const { return chords.empty() ? Effect().ToWav(EffectPeak) : Loop().ToWav(MusicPeak); }

    std::string name;

private:
    // Counts steps of the scale, not semitones, and goes up an octave after every seventh. In
    // major with key 60, 9 steps are one octave and 2 degrees: 60 + 12 + 4 = 76. An unknown mode
    // throws from `at`, as does -1 step.
    int Pitch(int stepsAboveKey) const
    {
        static const std::map<std::string, std::array<int, Degrees>> scales{{"major", {0, 2, 4, 5, 7, 9, 11}},
                                                                            {"lydian", {0, 2, 4, 6, 7, 9, 11}},
                                                                            {"dorian", {0, 2, 3, 5, 7, 9, 10}},
                                                                            {"minor", {0, 2, 3, 5, 7, 8, 10}},
                                                                            {"phrygian", {0, 1, 3, 5, 7, 8, 10}}};
        return key + stepsAboveKey / Degrees * Octave + scales.at(mode).at(stepsAboveKey % Degrees);
    }

    double Seconds(std::size_t steps) const { return static_cast<double>(steps) * step; }

    // A digit starts a note, each "-" after it holds it one step longer, and other signs are
    // rests. "1--3" plays degree 1 for three steps and degree 3 for one. `root` moves the line
    // within the scale, `shift` by semitones.
    void PlayLine(Clip& clip, const std::string& player, const std::string& signs, double start, int root, int shift,
                  double gain) const
    {
        for (std::size_t at = 0; at < signs.size(); ++at)
        {
            // Without a later sign the search yields `npos`, which `min` cuts down to the end of
            // the line.
            const auto end = std::min(signs.find_first_not_of('-', at + 1), signs.size());
            if (std::isdigit(signs[at]))
                clip.Play(player, Pitch(root + signs[at] - '1') + shift, start + Seconds(at), Seconds(end - at), gain);
        }
    }

    void Accompany(Clip& clip, double start, int root) const
    {
        // The chord is folded into one octave: root 4 gives the degrees 4, 6 and 1, not 8. The
        // harp below is not folded.
        for (const int third : {0, 2, 4})
            clip.Play("pad", Pitch((root + third) % Degrees) - Octave, start, Seconds(StepsPerBar), 0.12);
        PlayLine(clip, "harp", figure, start, root, -Octave, 0.35);
        for (std::size_t at = 0; at < drums.size(); ++at)
        {
            if (drums[at] != '.')
                clip.Play(drums[at] == 'x' ? "drum" : "brush", DrumNote, start + Seconds(at), step,
                          drums[at] == 'x' ? 0.6 : 0.15);
        }
    }

    Clip Effect() const
    {
        // The extra room takes the ring of the last note, which would otherwise wrap round to the
        // start of the effect.
        Clip clip(Seconds(melody.size()) + Clip::Release(voice));
        PlayLine(clip, voice, melody, 0, 0, 0, 1);
        return clip;
    }

    /// Three verses: the melody, its echo on bells an octave higher, and the accompaniment alone.
    Clip Loop() const
    {
        constexpr int verses = 3;
        // No room is added for the ring here, so that it wraps into the start of the loop. Four
        // chords at tempo 120 give a verse of 8 s and a clip of 24 s.
        const double verse = Seconds(melody.size());
        Clip clip(verses * verse);
        for (std::size_t bar = 0; bar < verses * chords.size(); ++bar)
            Accompany(clip, Seconds(bar * StepsPerBar), chords[bar % chords.size()] - '1');
        PlayLine(clip, voice, melody, 0, 0, 0, 0.5);
        PlayLine(clip, "bell", melody, verse, 0, Octave, 0.3);
        return clip;
    }

    int key = 0;
    double step = 0;
    std::string mode, voice, melody, chords, figure, drums;
};
} // namespace

// Stops at the first score that fails; `line` lives outside the `try` so that the handler can
// print it. Clips written before that stay.
int main(int argc, char** argv)
{
    std::ifstream scores(argc == 3 ? argv[1] : "");
    std::string line;
    try
    {
        if (!scores)
            throw std::runtime_error("usage: render-sound SCORES FOLDER");
        while (std::getline(scores, line))
        {
            if (line.empty() || line.starts_with('#'))
                continue;
            const Score score(line);
            const auto path = std::filesystem::path(argv[2]) / (score.name + ".wav");
            std::filesystem::create_directories(path.parent_path());
            // The flush brings a failed write to light while the stream is still being tested, and
            // not in its destructor.
            if (!(std::ofstream(path, std::ios::binary) << score.ToWav() << std::flush))
                throw std::runtime_error("could not write " + path.string());
        }
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "render-sound: error: " << error.what() << '\n' << line << '\n';
        return EXIT_FAILURE;
    }
}
