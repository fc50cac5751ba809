// The synthesis building blocks; all arithmetic is in double and all randomness seeded.
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Soundgen {

// Makes sound by adding samples into one buffer. The Add methods turn seconds into sample indexes
// and pass each value to Mix, which alone decides whether an index outside the track is dropped or
// wrapped. Echoes, fade and normalising work on what has been mixed so far, so they belong after
// the notes, with Normalise last because the others change the peak. A Noise is passed by
// reference and keeps its state between calls, so reordering calls that share one changes the
// samples.
double Noise::Next() {
  // xorshift64*: small, fast and the same everywhere.
  m_state ^= m_state >> 12;
  // A state of zero would stay zero for ever, which is why the constructor turns a zero seed into
  // 1. From any other state these steps never reach zero.
  m_state ^= m_state << 25;
  m_state ^= m_state >> 27;
  const uint64_t value = m_state * 2685821657736338717ULL;
  // The top 53 bits, as many as a double holds exactly, divided by 2^52 give [0, 2); taking 1 away
  // gives [-1, 1).
  return static_cast<double>(value >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

// The three shapes multiply, so in a note shorter than attack plus release the two edges overlap
// without a jump. A length of zero in any of them switches that shape off and avoids dividing by
// it.
double Envelope::At(double t, double length) const {
  if (t < 0 || t >= length) return 0.0;
  double level = 1.0;
  if (attack > 0 && t < attack) level *= 0.5 - 0.5 * std::cos(kPi * t / attack);
  // Counted from the end of the attack, so the decay starts at full level. With attack 0.002 and
  // decay 0.018, the level at t = 0.02 is 1/e, about 0.37.
  if (decay > 0 && t > attack) level *= std::exp(-(t - attack) / decay);
  const double untilEnd = length - t;
  if (release > 0 && untilEnd < release) level *= 0.5 - 0.5 * std::cos(kPi * untilEnd / release);
  return level;
}

Track::Track(double seconds, bool loop)
    : m_out(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f), m_loop(loop) {}

void Track::Mix(long index, double value) {
  const long size = static_cast<long>(m_out.size());
  // % keeps the sign of its left side, hence the second step: with size 100, index -3 becomes 97
  // and 205 becomes 5. A loop's notes may therefore start before time 0.
  if (m_loop) index = ((index % size) + size) % size;
  else if (index < 0 || index >= size) return;
  m_out[static_cast<size_t>(index)] += static_cast<float>(value);
}

void Track::AddTone(double start, double length, double frequency, double level, const std::vector<Partial>& partials,
                    const Envelope& envelope, double vibratoRate, double vibratoDepth, double glideTo) {
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(length * kSampleRate);
  // Each partial keeps a running phase, because the pitch can change from sample to sample; a sine
  // computed straight from t would jump when it does.
  std::vector<double> phases(partials.size(), 0.0);
  for (long n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    // The glide moves by equal ratios in equal times, as pitch is heard: from 72 to 50 Hz it
    // passes 60 Hz halfway.
    double hz = glideTo > 0 ? frequency * std::pow(glideTo / frequency, t / length) : frequency;
    if (vibratoDepth > 0) hz *= 1.0 + vibratoDepth * std::sin(2 * kPi * vibratoRate * t);
    double sum = 0;
    for (size_t p = 0; p < partials.size(); ++p) {
      const double partialHz = hz * partials[p].ratio;
      // Partials above the band would fold back as harsh tones; they are left out.
      if (partialHz < kSampleRate * 0.45) sum += partials[p].level * std::sin(phases[p]);
      // The phase advances even while the partial is left out, so one that vibrato or a glide
      // brings back into the band carries on in step.
      phases[p] += 2 * kPi * partialHz / kSampleRate;
      if (phases[p] > 2 * kPi) phases[p] -= 2 * kPi;
    }
    Mix(first + n, level * envelope.At(t, length) * sum);
  }
}

void Track::AddPluck(double start, double length, double frequency, double level, double damping, Noise& noise) {
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(length * kSampleRate);
  // The loop is the delay line, half a sample of the averaging filter and a fractional rest made
  // by an all-pass filter, so the string is in tune rather than rounded to whole samples.
  const double loopSamples = std::max(2.5, kSampleRate / frequency) - 0.5;
  // For 440 Hz the loop is 50.11 - 0.5 = 49.61 samples: 49 in the line and 0.61 from the all-pass,
  // whose coefficient is then about 0.24.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(loopSamples));
  // The floor of 0.1 keeps the coefficient at 0.82 or less; a fraction of 0 would make it 1, the
  // edge of stability.
  const double fraction = std::max(0.1, loopSamples - static_cast<double>(period));
  const double allPass = (1 - fraction) / (1 + fraction);
  // Softened noise makes a warm string rather than a bright click.
  std::vector<double> line(period);
  double smooth = 0;
  for (double& v : line) {
    smooth += 0.5 * (noise.Next() - smooth);
    v = smooth;
  }
  // A constant offset would pass the averaging filter unweakened and fade only by the damping, so
  // it is taken out before the string sounds.
  double mean = 0;
  for (double v : line) mean += v;
  mean /= static_cast<double>(period);
  for (double& v : line) v -= mean;

  const Envelope edges{0.004, 0.0, 0.25};
  size_t at = 0;
  double previous = line[period - 1], allPassIn = 0, allPassOut = 0;
  for (long n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    const double out = line[at];
    // Averaging neighbours weakens high frequencies more than low ones on each pass, so the string
    // grows duller as it fades; a damping below 1 shortens the whole sound.
    const double averaged = damping * 0.5 * (out + previous);
    previous = out;
    // Uses the input and output of the sample before, so allPassIn may be replaced only
    // afterwards.
    allPassOut = allPass * averaged + allPassIn - allPass * allPassOut;
    allPassIn = averaged;
    line[at] = allPassOut;
    at = (at + 1) % period;
    Mix(first + n, level * edges.At(t, length) * out);
  }
}

void Track::AddNoise(double start, double length, double level, const Envelope& envelope, double lowFrom,
                     double lowTo, double highHz, Noise& noise, double flutterRate) {
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(length * kSampleRate);
  double low = 0, lowState = 0;
  const double highCoefficient = std::exp(-2 * kPi * highHz / kSampleRate);
  for (long n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    const double cutoff = lowFrom + (lowTo - lowFrom) * (t / length);
    // Recomputed for each sample because the upper cut-off slides; the lower one is fixed and
    // computed once.
    const double lowCoefficient = std::exp(-2 * kPi * cutoff / kSampleRate);
    const double x = noise.Next();
    low = (1 - lowCoefficient) * x + lowCoefficient * low;
    // The high-pass is the signal less its slow part.
    lowState = (1 - highCoefficient) * low + highCoefficient * lowState;
    const double band = low - lowState;
    // Swings the level between 0.2 and 1.0, so the noise never stops altogether.
    const double flutter = flutterRate > 0 ? 0.6 + 0.4 * std::sin(2 * kPi * flutterRate * t) : 1.0;
    Mix(first + n, level * envelope.At(t, length) * flutter * band);
  }
}

void Track::AddEchoes(double delay, double feedback, int count) {
  // Echoes are made from this copy; reading m_out while mixing into it would echo the echoes.
  // Feedback 0.3 with count 3 gives gains of 0.3, 0.09 and 0.027.
  const std::vector<float> dry = m_out;
  const long offset = std::lround(delay * kSampleRate);
  double gain = 1.0;
  for (int k = 1; k <= count; ++k) {
    gain *= feedback;
    for (size_t n = 0; n < dry.size(); ++n) Mix(static_cast<long>(n) + offset * k, gain * dry[n]);
  }
}

void Track::FadeOutEnd(double seconds) {
  const size_t count = std::min(m_out.size(), static_cast<size_t>(std::lround(seconds * kSampleRate)));
  for (size_t i = 0; i < count; ++i) {
    // i counts back from the end, so the last sample is multiplied by 0 and the factor rises
    // towards 1 further in.
    const double untilEnd = static_cast<double>(i) / static_cast<double>(count);
    m_out[m_out.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * untilEnd));
  }
}

void Track::Normalise(double peak) {
  float loudest = 0;
  for (float s : m_out) loudest = std::max(loudest, std::fabs(s));
  // A silent track is left as it is, since scaling it would divide by zero.
  if (loudest <= 0) return;
  const float scale = static_cast<float>(peak / loudest);
  for (float& s : m_out) s *= scale;
}

// Twelve semitones double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace Soundgen
