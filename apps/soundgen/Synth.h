// Small, deterministic synthesis building blocks: a track of samples that notes are mixed into
// (optionally wrapping round its end, for seamless loops), tones with partials, plucked strings,
// filtered noise and envelopes.
#pragma once

#include <cstdint>
#include <vector>

namespace Soundgen {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A fixed-seed generator, so every run writes the same files.
class Noise {
 public:
  explicit Noise(uint64_t seed) : m_state(seed ? seed : 1) {}
  // Uniform in [-1, 1).
  double Next();

 private:
  uint64_t m_state;
};

// One partial of a tone: a multiple of the fundamental and its level.
struct Partial {
  double ratio;
  double level;
};

// Attack, hold and release shape, and an exponential decay after the attack (0: none).
struct Envelope {
  double attack = 0.005;
  double decay = 0.0;    // time constant in seconds
  double release = 0.05;
  // The level at time t of a note lasting `length` seconds: raised-cosine edges, so every note
  // starts and ends at silence without a click.
  double At(double t, double length) const;
};

class Track {
 public:
  // A track of `seconds`; with `loop`, what passes the end continues at the start.
  Track(double seconds, bool loop);

  // A tone with partials at `start` for `length` seconds. vibratoDepth is a fraction of the pitch.
  void AddTone(double start, double length, double frequency, double level, const std::vector<Partial>& partials,
               const Envelope& envelope, double vibratoRate = 0.0, double vibratoDepth = 0.0, double glideTo = 0.0);
  // A plucked string (a delay line with a damping filter) excited by softened noise.
  void AddPluck(double start, double length, double frequency, double level, double damping, Noise& noise);
  // Noise through a band between two one-pole filters whose cut-offs follow lowHz(t) and highHz(t).
  void AddNoise(double start, double length, double level, const Envelope& envelope, double lowFrom, double lowTo,
                double highHz, Noise& noise, double flutterRate = 0.0);
  // Copies of the whole track added `delay` seconds later, each `feedback` times softer.
  void AddEchoes(double delay, double feedback, int count);
  // Fades the last `seconds` to silence, for a one-shot sound whose tail reaches the end.
  void FadeOutEnd(double seconds);
  // Scales the track so that its loudest sample is `peak`.
  void Normalise(double peak);

  const std::vector<float>& Samples() const { return m_out; }

 private:
  void Mix(long index, double value);

  std::vector<float> m_out;
  bool m_loop;
};

// The frequency of a MIDI note number (69 = 440 Hz).
double NoteHz(int midi);

}  // namespace Soundgen
