// brackmere_soundgen: writes the game's sound effects and music loops as WAV files below the
// folder given as the only argument (sfx/ and music/). The same program always writes the same files.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "Synth.h"
#include "WavFile.h"

using namespace Soundgen;

namespace {

const std::vector<Partial> kBell{{1.0, 1.0}, {2.0, 0.28}, {3.01, 0.1}, {4.2, 0.04}};
const std::vector<Partial> kSoft{{1.0, 1.0}, {2.0, 0.12}, {3.0, 0.04}};
const std::vector<Partial> kHollow{{1.0, 1.0}, {3.0, 0.11}, {5.0, 0.04}};
const std::vector<Partial> kReed{{1.0, 1.0}, {2.0, 0.5}, {3.0, 0.33}, {4.0, 0.22}, {5.0, 0.14}, {6.0, 0.08}};

Track Tap() {
  Track t(0.12, false);
  t.AddTone(0.0, 0.1, 1480.0, 0.6, {{1.0, 1.0}, {2.1, 0.3}, {3.2, 0.1}}, {0.002, 0.018, 0.02});
  Noise noise(11);
  t.AddNoise(0.0, 0.03, 0.25, {0.001, 0.006, 0.01}, 6000.0, 3000.0, 900.0, noise);
  t.FadeOutEnd(0.02);
  t.Normalise(0.7);
  return t;
}

Track Switch() {
  // A toggle thrown: a hard low click and a short metal ring.
  Track t(0.2, false);
  t.AddTone(0.0, 0.16, 620.0, 0.45, kHollow, {0.001, 0.03, 0.06});
  Noise noise(37);
  t.AddNoise(0.0, 0.025, 0.5, {0.001, 0.004, 0.01}, 900.0, 500.0, 400.0, noise);
  t.FadeOutEnd(0.02);
  t.Normalise(0.7);
  return t;
}

Track Spark() {
  // An overload: crackling bursts of bright noise over a falling buzz.
  Track t(0.7, false);
  Noise noise(53);
  for (int i = 0; i < 5; ++i)
    t.AddNoise(0.06 * i + 0.01 * (i % 2), 0.07, 0.8 - 0.12 * i, {0.001, 0.01, 0.04}, 3500.0, 7000.0, 1500.0, noise);
  t.AddTone(0.0, 0.6, 110.0, 0.3, kReed, {0.002, 0.1, 0.4});
  t.FadeOutEnd(0.05);
  t.Normalise(0.75);
  return t;
}

Track PageTurn() {
  // A paper rustle: a swell of band-passed noise that flutters, then a lighter settle.
  Track t(0.55, false);
  Noise noise(23);
  t.AddNoise(0.0, 0.34, 0.9, {0.09, 0.12, 0.08}, 2200.0, 5200.0, 500.0, noise, 19.0);
  t.AddNoise(0.28, 0.24, 0.45, {0.02, 0.07, 0.06}, 4200.0, 1600.0, 700.0, noise, 31.0);
  t.FadeOutEnd(0.03);
  t.Normalise(0.6);
  return t;
}

Track PickInventory() {
  // Two rising chime notes.
  Track t(0.6, false);
  t.AddTone(0.0, 0.45, NoteHz(88), 0.5, kBell, {0.003, 0.14, 0.1});  // E6
  t.AddTone(0.09, 0.5, NoteHz(93), 0.55, kBell, {0.003, 0.18, 0.12});  // A6
  t.FadeOutEnd(0.03);
  t.Normalise(0.7);
  return t;
}

Track Success() {
  // A major arpeggio over a soft chord.
  Track t(1.5, false);
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i)
    t.AddTone(0.12 * i, i == 3 ? 1.3 : 0.8, NoteHz(notes[i]), 0.45, kBell, {0.004, i == 3 ? 0.45 : 0.28, 0.2});
  for (int n : {60, 64, 67})
    t.AddTone(0.05, 1.35, NoteHz(n), 0.12, kSoft, {0.25, 0.8, 0.4});
  t.FadeOutEnd(0.05);
  t.Normalise(0.75);
  return t;
}

Track Failure() {
  // Two hollow notes falling a semitone, with a little wobble.
  Track t(0.85, false);
  t.AddTone(0.0, 0.32, NoteHz(57), 0.5, kHollow, {0.01, 0.2, 0.08}, 5.0, 0.006);         // A3
  t.AddTone(0.22, 0.6, NoteHz(56), 0.55, kHollow, {0.01, 0.3, 0.2}, 5.0, 0.008, NoteHz(55));  // G#3 sagging
  t.FadeOutEnd(0.04);
  t.Normalise(0.7);
  return t;
}

Track Door() {
  // A short creak of the hinge, then the thud and clack of the door.
  Track t(1.0, false);
  t.AddTone(0.0, 0.5, 190.0, 0.18, kReed, {0.05, 0.0, 0.12}, 23.0, 0.03, 240.0);
  Noise noise(37);
  t.AddNoise(0.0, 0.5, 0.12, {0.06, 0.0, 0.1}, 2500.0, 3200.0, 1200.0, noise, 23.0);
  t.AddTone(0.5, 0.45, 72.0, 0.9, {{1.0, 1.0}, {2.3, 0.2}}, {0.004, 0.11, 0.08}, 0.0, 0.0, 50.0);
  t.AddNoise(0.5, 0.12, 0.6, {0.001, 0.025, 0.03}, 900.0, 500.0, 80.0, noise);
  t.FadeOutEnd(0.04);
  t.Normalise(0.75);
  return t;
}

Track HandBell() {
  // A struck brass hand bell: inharmonic partials, the high ones dying first, and a faint beat
  // between two voices a hair apart.
  Track t(2.4, false);
  const std::vector<Partial> brass{{1.0, 1.0}, {2.02, 0.5}, {2.74, 0.28}, {4.07, 0.16}, {5.43, 0.07}};
  for (double detune : {1.0, 1.0022})
    t.AddTone(0.0, 2.35, NoteHz(79) * detune, 0.4, brass, {0.002, 0.75, 0.3});  // G5
  t.AddTone(0.0, 0.5, NoteHz(79) * 3.76, 0.1, {{1.0, 1.0}}, {0.001, 0.06, 0.05});  // the strike
  t.FadeOutEnd(0.08);
  t.Normalise(0.7);
  return t;
}

Track Plate() {
  // A china plate set down on wood: a bright inharmonic clink, a softer second touch as it
  // settles, and the dull knock of the board under it.
  Track t(0.5, false);
  const std::vector<Partial> china{{1.0, 1.0}, {2.32, 0.45}, {3.86, 0.22}, {5.4, 0.08}};
  t.AddTone(0.0, 0.34, 1870.0, 0.55, china, {0.001, 0.07, 0.06});
  t.AddTone(0.075, 0.26, 1870.0 * 1.004, 0.25, china, {0.001, 0.05, 0.05});
  t.AddTone(0.0, 0.16, 160.0, 0.45, {{1.0, 1.0}, {2.6, 0.2}}, {0.002, 0.035, 0.04});
  Noise noise(41);
  t.AddNoise(0.0, 0.04, 0.2, {0.001, 0.008, 0.012}, 5000.0, 2500.0, 700.0, noise);
  t.FadeOutEnd(0.03);
  t.Normalise(0.7);
  return t;
}

Track Jar() {
  // A glass jar slid into place on a shelf: a short scrape, the knock of its base, and the glass's
  // own faint ring.
  Track t(0.55, false);
  Noise noise(53);
  t.AddNoise(0.0, 0.16, 0.35, {0.03, 0.0, 0.05}, 1400.0, 2200.0, 350.0, noise, 27.0);
  t.AddTone(0.14, 0.2, 210.0, 0.6, {{1.0, 1.0}, {2.4, 0.25}, {3.9, 0.08}}, {0.002, 0.04, 0.05});
  t.AddTone(0.14, 0.38, 1240.0, 0.22, {{1.0, 1.0}, {2.76, 0.3}, {5.1, 0.1}}, {0.002, 0.12, 0.1});
  t.FadeOutEnd(0.03);
  t.Normalise(0.7);
  return t;
}

Track Clink() {
  // China set down on china: a bright inharmonic ping and a softer second touch just after it.
  Track t(0.3, false);
  const std::vector<Partial> china{{1.0, 1.0}, {2.32, 0.45}, {4.13, 0.2}, {6.4, 0.08}};
  t.AddTone(0.0, 0.26, 2350.0, 0.5, china, {0.001, 0.07, 0.04});
  t.AddTone(0.035, 0.2, 2610.0, 0.28, china, {0.001, 0.05, 0.04});
  Noise noise(41);
  t.AddNoise(0.0, 0.02, 0.2, {0.001, 0.004, 0.008}, 7000.0, 4000.0, 2500.0, noise);
  t.FadeOutEnd(0.02);
  t.Normalise(0.6);
  return t;
}

Track WrongItem() {
  // Two short soft buzzes.
  Track t(0.4, false);
  for (double at : {0.0, 0.15}) t.AddTone(at, 0.12, 155.0, 0.5, kReed, {0.008, 0.06, 0.03});
  t.FadeOutEnd(0.02);
  t.Normalise(0.6);
  return t;
}

// A word of note names played as the notes it spells, on a soft music box: the kitchen slate's
// words sound as they are found. MIDI numbers, a quarter of a second apart.
Track Tune(std::initializer_list<int> notes) {
  Track t(0.3 * static_cast<double>(notes.size()) + 0.9, false);
  double at = 0.0;
  for (int n : notes) {
    t.AddTone(at, 0.9, NoteHz(n), 0.45, kBell, {0.003, 0.35, 0.3});
    at += 0.3;
  }
  t.FadeOutEnd(0.05);
  t.Normalise(0.7);
  return t;
}
Track TuneFace() { return Tune({77, 81, 84, 88}); }  // F5 A5 C6 E6
Track TuneCab() { return Tune({72, 69, 71}); }       // C5 A4 B4
Track TuneBead() { return Tune({71, 76, 69, 74}); }  // B4 E5 A4 D5

Track Damper() {
  // An iron damper drawn along its slot: a short gritty scrape.
  Track t(0.3, false);
  Noise noise(41);
  t.AddNoise(0.0, 0.26, 0.7, {0.01, 0.12, 0.1}, 700.0, 1100.0, 300.0, noise, 37.0);
  t.AddTone(0.0, 0.2, 210.0, 0.12, kReed, {0.01, 0.08, 0.08});
  t.FadeOutEnd(0.03);
  t.Normalise(0.55);
  return t;
}

Track Slide() {
  // Wood sliding on wood: a rough low scrape that stutters as it catches, then stops.
  Track t(0.7, false);
  Noise noise(41);
  t.AddNoise(0.0, 0.6, 0.8, {0.04, 0.0, 0.16}, 1100.0, 700.0, 120.0, noise, 17.0);
  t.AddNoise(0.02, 0.45, 0.3, {0.03, 0.0, 0.12}, 2600.0, 1800.0, 900.0, noise, 31.0);
  t.FadeOutEnd(0.04);
  t.Normalise(0.6);
  return t;
}

Track Clunk() {
  // A brass cog landing on wood: the knock of the wood and a short metal ring over it.
  Track t(0.8, false);
  Noise noise(43);
  t.AddTone(0.0, 0.3, 110.0, 0.9, {{1.0, 1.0}, {2.4, 0.25}}, {0.002, 0.06, 0.06}, 0.0, 0.0, 80.0);
  t.AddNoise(0.0, 0.08, 0.5, {0.001, 0.02, 0.03}, 1200.0, 600.0, 90.0, noise);
  t.AddTone(0.005, 0.75, 1318.0, 0.22, {{1.0, 1.0}, {2.76, 0.4}, {5.4, 0.15}}, {0.002, 0.16, 0.1});
  t.FadeOutEnd(0.04);
  t.Normalise(0.7);
  return t;
}

Track WeightDrop() {
  // A brass weight set down on its spindle: a low knock of the wood, the ring of the brass over it.
  Track t(0.5, false);
  const std::vector<Partial> brass{{1.0, 1.0}, {2.32, 0.35}, {3.9, 0.12}};
  t.AddTone(0.0, 0.45, 520.0, 0.35, brass, {0.002, 0.12, 0.08});
  t.AddTone(0.0, 0.2, 95.0, 0.8, {{1.0, 1.0}, {2.1, 0.25}}, {0.002, 0.05, 0.05}, 0.0, 0.0, 70.0);
  Noise noise(41);
  t.AddNoise(0.0, 0.05, 0.3, {0.001, 0.012, 0.02}, 1800.0, 900.0, 200.0, noise);
  t.FadeOutEnd(0.03);
  t.Normalise(0.7);
  return t;
}

Track WireReset() {
  // The ring touching the live coil: a short crackling buzz that dies away.
  Track t(0.45, false);
  t.AddTone(0.0, 0.4, 110.0, 0.35, kReed, {0.004, 0.14, 0.06}, 31.0, 0.02);
  Noise noise(43);
  t.AddNoise(0.0, 0.35, 0.5, {0.002, 0.1, 0.05}, 3000.0, 1200.0, 400.0, noise, 47.0);
  t.FadeOutEnd(0.03);
  t.Normalise(0.65);
  return t;
}

Track MarbleRoll() {
  // A glass marble set rolling across a chart on a wooden table: the tick of the push, a low
  // rumble of the board that flutters as it turns, and the glass's faint ring over it.
  Track t(0.6, false);
  t.AddTone(0.0, 0.08, 2900.0, 0.3, {{1.0, 1.0}, {2.7, 0.3}}, {0.001, 0.015, 0.02});
  Noise noise(59);
  t.AddNoise(0.0, 0.58, 0.8, {0.04, 0.0, 0.18}, 420.0, 300.0, 90.0, noise, 17.0);
  t.AddTone(0.0, 0.55, 135.0, 0.25, {{1.0, 1.0}, {2.0, 0.3}}, {0.05, 0.0, 0.2}, 17.0, 0.02);
  t.AddTone(0.02, 0.5, 1650.0, 0.06, {{1.0, 1.0}, {2.76, 0.3}}, {0.01, 0.2, 0.1});
  t.FadeOutEnd(0.04);
  t.Normalise(0.6);
  return t;
}

Track Peg() {
  // A turned wooden peg set into its hole: a short hollow knock of hardwood, bright at its start.
  Track t(0.25, false);
  t.AddTone(0.0, 0.2, 780.0, 0.5, {{1.0, 1.0}, {2.7, 0.22}, {4.9, 0.06}}, {0.001, 0.03, 0.04});
  t.AddTone(0.0, 0.12, 240.0, 0.45, kHollow, {0.001, 0.025, 0.03});
  Noise noise(47);
  t.AddNoise(0.0, 0.03, 0.3, {0.001, 0.005, 0.01}, 5000.0, 2600.0, 800.0, noise);
  t.FadeOutEnd(0.02);
  t.Normalise(0.65);
  return t;
}

Track PegReset() {
  // The pegs put back in their holes in a quick run of knocks, each a little lower and softer.
  Track t(0.75, false);
  Noise noise(53);
  double at = 0.0, pitch = 900.0, level = 0.5;
  for (int i = 0; i < 7; ++i) {
    t.AddTone(at, 0.14, pitch, level, {{1.0, 1.0}, {2.7, 0.2}}, {0.001, 0.025, 0.03});
    t.AddNoise(at, 0.025, level * 0.5, {0.001, 0.004, 0.008}, 4500.0, 2400.0, 700.0, noise);
    at += 0.07 + 0.012 * i;
    pitch *= 0.94;
    level *= 0.88;
  }
  t.FadeOutEnd(0.03);
  t.Normalise(0.6);
  return t;
}

Track HatSwap() {
  // Two felt hats lifted off their pegs and set down again: two soft, muffled pats of cloth.
  Track t(0.45, false);
  Noise noise(59);
  for (double at : {0.0, 0.14}) {
    t.AddNoise(at, 0.16, 0.6, {0.01, 0.05, 0.06}, 700.0, 500.0, 120.0, noise);
    t.AddTone(at, 0.14, 150.0, 0.25, {{1.0, 1.0}, {2.1, 0.15}}, {0.004, 0.04, 0.05});
  }
  t.FadeOutEnd(0.03);
  t.Normalise(0.55);
  return t;
}

Track FigureSwap() {
  // Two carved figures changing niches on the clock's ring: two dry wooden knocks and the small
  // tick of the brass track under them.
  Track t(0.5, false);
  Noise noise(61);
  for (double at : {0.0, 0.16}) {
    t.AddTone(at, 0.12, 420.0, 0.7, {{1.0, 1.0}, {2.7, 0.3}, {4.1, 0.1}}, {0.001, 0.025, 0.03});
    t.AddNoise(at, 0.05, 0.35, {0.001, 0.01, 0.02}, 2500.0, 1500.0, 600.0, noise);
  }
  t.AddTone(0.3, 0.18, 2640.0, 0.18, {{1.0, 1.0}, {2.76, 0.3}}, {0.001, 0.05, 0.05});
  t.FadeOutEnd(0.03);
  t.Normalise(0.6);
  return t;
}

Track OrreryTurn() {
  // A brass ring of the orrery turned a third round on its pivot: a soft metal whirr over the small
  // clicks of its detent, settling with a bright tick where it stops.
  Track t(0.6, false);
  Noise noise(67);
  t.AddNoise(0.0, 0.42, 0.3, {0.04, 0.0, 0.1}, 3200.0, 1800.0, 700.0, noise, 31.0);
  for (double at : {0.06, 0.17, 0.28, 0.39}) t.AddTone(at, 0.05, 1860.0, 0.22, {{1.0, 1.0}, {2.4, 0.3}}, {0.001, 0.012, 0.02});
  t.AddTone(0.45, 0.14, 2480.0, 0.42, {{1.0, 1.0}, {2.76, 0.35}, {5.4, 0.1}}, {0.001, 0.04, 0.06});
  t.FadeOutEnd(0.03);
  t.Normalise(0.6);
  return t;
}

Track TileSlide() {
  // A painted wooden tile pushed along its frame: a short dry scrape, then the knock of it meeting
  // the next tile.
  Track t(0.45, false);
  Noise noise(61);
  t.AddNoise(0.0, 0.3, 0.55, {0.02, 0.0, 0.08}, 1600.0, 1100.0, 260.0, noise, 23.0);
  t.AddTone(0.3, 0.12, 240.0, 0.5, {{1.0, 1.0}, {2.7, 0.2}}, {0.002, 0.03, 0.04});
  t.AddNoise(0.3, 0.05, 0.35, {0.001, 0.01, 0.02}, 2200.0, 1200.0, 300.0, noise);
  t.FadeOutEnd(0.03);
  t.Normalise(0.6);
  return t;
}

Track StoneSlide() {
  // Floor stones dragged round in their bed: a low gritty grind that swells and settles.
  Track t(0.8, false);
  Noise noise(67);
  t.AddNoise(0.0, 0.72, 0.8, {0.08, 0.0, 0.2}, 700.0, 420.0, 70.0, noise, 13.0);
  t.AddNoise(0.04, 0.6, 0.35, {0.06, 0.0, 0.16}, 3000.0, 2000.0, 1200.0, noise, 29.0);
  t.AddTone(0.0, 0.7, 62.0, 0.25, {{1.0, 1.0}, {2.0, 0.3}}, {0.08, 0.0, 0.2});
  t.FadeOutEnd(0.05);
  t.Normalise(0.6);
  return t;
}

Track ClockTick() {
  // The tower clock's hands wound round: one beat of the motion work, a dry click of steel on brass
  // and a faint ring of the wheel behind it.
  Track t(0.09, false);
  Noise noise(71);
  t.AddNoise(0.0, 0.02, 0.6, {0.0005, 0.004, 0.008}, 5200.0, 3400.0, 1400.0, noise);
  t.AddTone(0.0, 0.08, 2350.0, 0.25, {{1.0, 1.0}, {2.76, 0.3}}, {0.001, 0.02, 0.04});
  t.AddTone(0.0, 0.04, 640.0, 0.3, kHollow, {0.0005, 0.01, 0.02});
  t.FadeOutEnd(0.01);
  t.Normalise(0.5);
  return t;
}

Track GearShift() {
  // A gear knob pushed through its gate: a metal slide along the slot and the dull clack of the
  // detent catching at its end.
  Track t(0.45, false);
  Noise noise(71);
  t.AddNoise(0.0, 0.28, 0.45, {0.03, 0.0, 0.08}, 2600.0, 1600.0, 700.0, noise, 17.0);
  t.AddTone(0.26, 0.16, 180.0, 0.7, {{1.0, 1.0}, {2.3, 0.3}}, {0.001, 0.04, 0.05}, 0.0, 0.0, 60.0);
  t.AddNoise(0.26, 0.05, 0.6, {0.001, 0.01, 0.02}, 1500.0, 800.0, 200.0, noise);
  t.FadeOutEnd(0.03);
  t.Normalise(0.65);
  return t;
}

// A calm loop: a pad per chord that overlaps the next, a soft bass, and a few plucked notes of
// each chord with echoes. Everything is mixed round the loop's end, so it repeats without a seam.
struct Chord {
  int bass;
  std::vector<int> pad;
  std::vector<int> plucks;  // the notes the plucks choose from, middle octave and up
};

Track Loop(const std::vector<Chord>& chords, double beat, int beatsPerChord, const std::vector<double>& pluckBeats,
           uint64_t seed) {
  const double chordLength = beat * beatsPerChord;
  const double total = chordLength * static_cast<double>(chords.size());
  Track t(total, true);
  Noise noise(seed);
  for (size_t c = 0; c < chords.size(); ++c) {
    const double start = chordLength * static_cast<double>(c);
    const Chord& chord = chords[c];
    for (int n : chord.pad) {
      // Two slightly detuned voices make the pad breathe.
      for (double detune : {0.9985, 1.0015})
        t.AddTone(start - 1.0, chordLength + 2.0, NoteHz(n) * detune, 0.05, kSoft, {1.6, 0.0, 1.8}, 0.17, 0.0015);
    }
    t.AddTone(start, chordLength, NoteHz(chord.bass), 0.16, kSoft, {0.04, 2.2, 0.6});
    t.AddTone(start + chordLength / 2, chordLength / 2, NoteHz(chord.bass), 0.09, kSoft, {0.04, 1.5, 0.5});
    size_t pick = c;
    for (double at : pluckBeats) {
      const int note = chord.plucks[pick % chord.plucks.size()];
      pick += 2 + static_cast<size_t>(noise.Next() > 0.3);
      t.AddPluck(start + at * beat, 2.4, NoteHz(note), 0.32, 0.9975, noise);
    }
  }
  t.AddEchoes(beat * 0.75, 0.3, 3);
  t.Normalise(0.6);
  return t;
}

Track MenuTheme() {
  // C major, 80 beats a minute: Cmaj7, Am7, Fmaj7, G6; 24 s.
  return Loop({{36, {55, 59, 60, 64}, {60, 64, 67, 71, 72}},
               {33, {55, 57, 60, 64}, {57, 60, 64, 67, 69}},
               {29, {53, 57, 60, 64}, {57, 60, 64, 65, 69}},
               {31, {55, 59, 62, 64}, {59, 62, 64, 67, 71}}},
              0.75, 8, {0.0, 1.5, 3.0, 4.5, 6.0}, 101);
}

Track GameTheme() {
  // D minor, 72 beats a minute: Dm9, Bbmaj7, Gm7, Asus4; 20 s.
  return Loop({{38, {53, 57, 60, 64}, {57, 60, 62, 64, 65}},
               {34, {53, 57, 58, 62}, {53, 57, 58, 62, 65}},
               {31, {53, 55, 58, 62}, {55, 58, 60, 62, 67}},
               {33, {55, 57, 62, 64}, {57, 59, 62, 64, 69}}},
              60.0 / 72.0, 6, {0.0, 2.0, 3.5, 5.0}, 202);
}

Track StarStep() {
  // A star's trail drawn one cell on: a small glass chime, two high bell notes a fifth apart.
  Track t(0.6, false);
  t.AddTone(0.0, 0.5, NoteHz(91), 0.45, kBell, {0.002, 0.14, 0.3});
  t.AddTone(0.05, 0.45, NoteHz(98), 0.28, kBell, {0.002, 0.1, 0.28});
  t.FadeOutEnd(0.04);
  t.Normalise(0.55);
  return t;
}

Track KnobClick() {
  // A tumbler of the mailbox lock dropping into place under the knob: a small bright metal click
  // and the dull knock of the lever behind it.
  Track t(0.3, false);
  Noise noise(71);
  t.AddNoise(0.0, 0.02, 0.5, {0.0005, 0.004, 0.01}, 9000.0, 6000.0, 3000.0, noise);
  t.AddTone(0.0, 0.12, 3150.0, 0.3, {{1.0, 1.0}, {2.4, 0.3}}, {0.0005, 0.03, 0.04});
  t.AddTone(0.05, 0.15, 310.0, 0.55, {{1.0, 1.0}, {2.1, 0.25}}, {0.001, 0.03, 0.05});
  t.FadeOutEnd(0.02);
  t.Normalise(0.6);
  return t;
}

Track DialTurn() {
  // The telephone's finger wheel pulled round and running back: a quick ratchet of small ticks
  // that slows a little towards its end.
  Track t(0.9, false);
  Noise noise(73);
  double at = 0.0;
  for (int i = 0; i < 16; ++i) {
    t.AddNoise(at, 0.015, 0.35, {0.0005, 0.003, 0.008}, 6000.0, 4000.0, 1800.0, noise);
    t.AddTone(at, 0.03, 1900.0, 0.12, {{1.0, 1.0}, {2.6, 0.3}}, {0.0005, 0.01, 0.015});
    at += 0.04 + 0.002 * i;
  }
  t.FadeOutEnd(0.03);
  t.Normalise(0.5);
  return t;
}

Track SafeDial() {
  // A safe's brass dial taken in hand: three quick clicks of its ratchet over a dull steel knock.
  Track t(0.4, false);
  Noise noise(67);
  t.AddTone(0.0, 0.1, 180.0, 0.5, {{1.0, 1.0}, {2.3, 0.3}}, {0.001, 0.02, 0.03});
  for (double at : {0.0, 0.07, 0.14}) {
    t.AddNoise(at, 0.02, 0.4, {0.0005, 0.004, 0.008}, 5200.0, 3000.0, 1800.0, noise);
    t.AddTone(at, 0.06, 3150.0, 0.2, {{1.0, 1.0}, {2.76, 0.3}}, {0.0005, 0.015, 0.02});
  }
  t.FadeOutEnd(0.03);
  t.Normalise(0.55);
  return t;
}

Track ParlourTheme() {
  // The keeper's evenings in the parlour: a slow waltz in G major, 100 beats a minute, two bars of
  // three to a chord, a pluck on every beat: G, Em, C, D, C, D back round to G; 21.6 s.
  return Loop({{43, {55, 59, 62, 66}, {67, 71, 74, 78, 79}},
               {40, {55, 59, 62, 64}, {64, 67, 71, 74, 76}},
               {36, {55, 60, 64, 67}, {60, 64, 67, 72, 76}},
               {38, {54, 57, 60, 62}, {62, 66, 69, 72, 74}},
               {36, {52, 55, 60, 64}, {64, 67, 72, 76, 79}},
               {38, {54, 57, 62, 66}, {66, 69, 72, 74, 78}}},
              0.6, 6, {0.0, 1.0, 2.0, 3.0, 4.0, 5.0}, 303);
}

Track RingTurn() {
  // A brass ring of the telescope turned by its handle: a row of small ratchet clicks over a soft
  // metal hiss.
  Track t(0.7, false);
  Noise noise(83);
  t.AddNoise(0.0, 0.62, 0.25, {0.04, 0.0, 0.12}, 5200.0, 3600.0, 1800.0, noise, 17.0);
  for (int i = 0; i < 8; ++i)
    t.AddTone(0.03 + 0.075 * i, 0.05, 1750.0 + 40.0 * (i % 2), 0.3, {{1.0, 1.0}, {2.7, 0.4}}, {0.001, 0.012, 0.02});
  t.FadeOutEnd(0.04);
  t.Normalise(0.5);
  return t;
}

Track RingSet() {
  // A ring settling where it belongs: a firm click and a small bright bell above it.
  Track t(0.7, false);
  t.AddTone(0.0, 0.06, 1300.0, 0.5, {{1.0, 1.0}, {2.4, 0.5}}, {0.001, 0.02, 0.03});
  t.AddTone(0.04, 0.6, NoteHz(88), 0.4, kBell, {0.002, 0.12, 0.35});
  t.FadeOutEnd(0.04);
  t.Normalise(0.55);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brackmere_soundgen <output folder>\n");
    return 2;
  }
  const std::string root = argv[1];
  struct Output {
    const char* path;
    Track (*make)();
  };
  const Output outputs[] = {
      {"sfx/tap.wav", Tap},
      {"sfx/switch.wav", Switch},
      {"sfx/spark.wav", Spark},
      {"sfx/page_turn.wav", PageTurn},
      {"sfx/pick_inventory.wav", PickInventory},
      {"sfx/success.wav", Success},
      {"sfx/failure.wav", Failure},
      {"sfx/door.wav", Door},
      {"sfx/wrong_item.wav", WrongItem},
      {"sfx/bell.wav", HandBell},
      {"sfx/plate.wav", Plate},
      {"sfx/jar.wav", Jar},
      {"sfx/clink.wav", Clink},
      {"sfx/tune_face.wav", TuneFace},
      {"sfx/tune_cab.wav", TuneCab},
      {"sfx/tune_bead.wav", TuneBead},
      {"sfx/damper.wav", Damper},
      {"sfx/slide.wav", Slide},
      {"sfx/clunk.wav", Clunk},
      {"sfx/weight_drop.wav", WeightDrop},
      {"sfx/wire_reset.wav", WireReset},
      {"sfx/marble_roll.wav", MarbleRoll},
      {"sfx/peg.wav", Peg},
      {"sfx/peg_reset.wav", PegReset},
      {"sfx/star_step.wav", StarStep},
      {"sfx/hat_swap.wav", HatSwap},
      {"sfx/figure_swap.wav", FigureSwap},
      {"sfx/orrery_turn.wav", OrreryTurn},
      {"sfx/tile_slide.wav", TileSlide},
      {"sfx/stone_slide.wav", StoneSlide},
      {"sfx/clock_tick.wav", ClockTick},
      {"sfx/knob_click.wav", KnobClick},
      {"sfx/dial_turn.wav", DialTurn},
      {"sfx/safe_dial.wav", SafeDial},
      {"sfx/gear_shift.wav", GearShift},
      {"sfx/ring_turn.wav", RingTurn},
      {"sfx/ring_set.wav", RingSet},
      {"music/menu_theme.wav", MenuTheme},
      {"music/game_theme.wav", GameTheme},
      {"music/parlour_theme.wav", ParlourTheme},
  };
  for (const Output& output : outputs) {
    std::string error;
    if (!WriteWav(root + "/" + output.path, output.make().Samples(), kSampleRate, error)) {
      std::fprintf(stderr, "brackmere_soundgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
