/*
 * Composes looping themes and one-off stings in code, then synthesises them as interleaved stereo
 * samples. The recipe name picks a Style, Composer turns it into Tone and Hit events timed in
 * seconds, and Render mixes the events into one buffer and scales that to a peak level. Stings
 * write their own events and borrow only the Composer's pitch maths. Motifs, drum gains and the
 * bridge melody share one seeded Dice, so the order of calls shapes the result. Events past the
 * buffer's end wrap to its start, which lets a theme loop; a sting renders into a longer buffer
 * and cuts it.
 */
#include "frontend/MusicComposer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace {
constexpr float kTau = 6.28318530718f;
constexpr int kBeatsPerBar = 4;
constexpr int kSlotsPerBar = 16;  // sixteenths
constexpr int kSectionBars = kThemeBars / 5;

// A deterministic source of choices, so a theme is the same every run.
class Dice {
 public:
  // Xorshift cannot leave a state of 0, so the + 1 gives seed 0 a usable start; the multiplier
  // spreads neighbouring seeds apart.
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Gives 0..n-1. An n below 1 counts as 1, which avoids a modulo by zero and still uses up a
  // draw.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(std::max(n, 1))); }
  // The low 24 bits over half their range give 0..2, shifted to about -1..1.
  float Signed() { return static_cast<float>(Next() & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.f; }

 private:
  std::uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw, Pluck };
enum class Drum { Kick, Snare, Hat, Shaker, Bongo, Crash };

// One pitched note. Gains are relative, since Render rescales the finished mix; pan runs from -1
// (left) to 1 (right).
struct Tone {
  double start, length;  // seconds
  float freq, gain, pan;
  Wave wave;
  float attack = 0.01f;  // seconds
  float decay = 0.f;     // per second, exponential
  float detune = 0.f;    // a second copy this many cents up, for width
};

struct Hit {
  double start;
  Drum drum;
  float gain, pan;
  // Scales the bongo's frequency and the hat's decay rate; RenderHit ignores it for the other
  // drums.
  float pitch = 1;
};

// What sets one theme apart from another. The style functions fill it by position, so the order of
// the fields matters.
struct Style {
  int root;                                  // MIDI note of the tonic
  std::array<int, 7> mode;                   // semitones of the seven degrees
  // ChordAt repeats each row of four every four bars; the intro and both A sections share row 0.
  std::array<std::array<int, 4>, 3> chords;  // chord roots (scale degrees) of A, B and the bridge
  Wave lead, pad;
  int groove;  // 0 backbeat, 1 bongo shuffle, 2 four on the floor
  float swing;
  std::uint32_t seed;
};

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kPhrygianDominant{0, 1, 4, 5, 7, 8, 10};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

Style MenuStyle() {
  return {60, kMajor, {{{0, 4, 5, 3}, {1, 4, 0, 5}, {3, 4, 2, 5}}}, Wave::Square, Wave::Saw, 0, 0, 11};
}

Style ArenaStyle(int arena) {
  // Each round of three arenas moves the key up two semitones: arena 4 is a temple (4 % 3 = 1)
  // with root 64 + 2 = 66 and seed 206.
  const int shift = (arena / 3) * 2;
  switch (arena % 3) {
    case 0:  // jungle: marimba and bongos
      return {62 + shift, kDorian, {{{0, 3, 0, 6}, {2, 6, 3, 0}, {5, 6, 0, 3}}}, Wave::Pluck, Wave::Triangle,
              1,          0.3f,    101u + static_cast<std::uint32_t>(arena)};
    case 1:  // temple: a reedy lead over a tense mode
      return {64 + shift,
              kPhrygianDominant,
              {{{0, 1, 0, 6}, {5, 6, 0, 0}, {3, 1, 6, 0}}},
              Wave::Saw,
              Wave::Triangle,
              0,
              0.f,
              202u + static_cast<std::uint32_t>(arena)};
    default:  // stone: driving
      return {57 + shift, kMinor, {{{0, 5, 2, 6}, {3, 4, 0, 0}, {5, 3, 0, 4}}}, Wave::Square, Wave::Saw,
              2,          0.f,    303u + static_cast<std::uint32_t>(arena)};
  }
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
float MidiToHz(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

// Writes one theme bar by bar into tones and hits. Pitches are scale degrees above the style's
// root, and times are seconds derived from the beat's length.
class Composer {
 public:
  Composer(const Style& s, double beat) : style_(s), beat_(beat), dice_(s.seed) {}

  // The semitone above the tonic of scale degree d (any integer, octaves included).
  int Semis(int d) const {
    // Rounds down for negative degrees too, which keeps the index in 0..6. Degree -1 gives octave
    // -1 and index 6, in major 11 - 12 = -1 semitone; plain division would give octave 0 and index
    // -1.
    const int octave = d >= 0 ? d / 7 : -((-d + 6) / 7);
    return style_.mode[static_cast<size_t>(d - octave * 7)] + 12 * octave;
  }
  float Freq(int degree, int octave) const {
    return MidiToHz(static_cast<float>(style_.root + Semis(degree) + 12 * octave));
  }
  // The start in seconds of a sixteenth. With a swing of 0.3, slots 2, 6, 10 and 14 come 0.3 of a
  // sixteenth late; the other slots stay on the grid.
  double SlotTime(int bar, int slot) const {
    double t = (bar * kSlotsPerBar + slot) * beat_ / 4;
    if (slot % 4 == 2) t += style_.swing * beat_ / 4;  // off-beat eighths lag on a shuffle
    return t;
  }
  int ChordAt(int bar) const {
    const int section = bar / kSectionBars;
    const auto& chords = style_.chords[section == 2 ? 1 : section == 4 ? 2 : 0];
    int chord = chords[static_cast<size_t>(bar % 4)];
    // The last bar of a section overrides the table: B ends on degree 4, which leads back to A,
    // and the A sections and the bridge end on the tonic. The intro keeps its table chord.
    if (bar % kSectionBars == kSectionBars - 1 && section != 0) chord = section == 2 ? 4 : 0;  // cadences
    return chord;
  }

  // Appends to tones and hits without clearing them, so it is meant to run once per Composer.
  // Motifs are drawn before the bars, so a change in the drums leaves them as they were, but it
  // does shift the bridge's melody, which draws from the same dice later.
  void Compose() {
    // A braced list is evaluated left to right, so the first motif, used by both A sections, gets
    // the earlier draws.
    const std::array<Motif, 2> motifs{MakeMotif(), MakeMotif()};
    for (int bar = 0; bar < kThemeBars; ++bar) {
      const int section = bar / kSectionBars;
      Pad(bar, section);
      Bass(bar, section);
      Drums(bar, section);
      if (section == 1 || section == 3) Melody(bar, motifs[0], section == 3);
      if (section == 2) {
        Melody(bar, motifs[1], false);
        Arpeggio(bar, 2);
      }
      if (section == 4) {
        LongMelody(bar);
        Arpeggio(bar, 1);
      }
      // The arpeggio joins the intro from bar 4, together with the kick in Drums.
      if (section == 0 && bar >= kSectionBars / 2) Arpeggio(bar, 4);
    }
  }

  std::vector<Tone> tones;
  std::vector<Hit> hits;

 private:
  // A two-bar melodic idea. Steps are relative to the chord, so the same motif follows the harmony
  // as the bars go by.
  struct Motif {
    std::array<std::array<bool, 8>, 2> rhythm;  // eighths of two bars
    std::array<int, 16> steps;                  // degree offsets from the chord root
  };

  Motif MakeMotif() {
    static constexpr std::array<std::array<bool, 8>, 6> kRhythms{{{1, 0, 1, 1, 0, 1, 0, 0},
                                                                  {1, 1, 0, 1, 1, 0, 1, 0},
                                                                  {1, 0, 0, 1, 0, 0, 1, 0},
                                                                  {1, 0, 1, 0, 1, 1, 1, 0},
                                                                  {0, 1, 1, 0, 1, 0, 1, 1},
                                                                  {1, 0, 1, 0, 1, 0, 0, 0}}};
    Motif m{};
    m.rhythm[0] = kRhythms[static_cast<size_t>(dice_.Below(6))];
    m.rhythm[1] = kRhythms[static_cast<size_t>(dice_.Below(6))];
    int at = 2 * dice_.Below(3);  // start on a chord tone
    for (size_t i = 0; i < m.steps.size(); ++i) {
      if (i % 4 == 0) {
        // Offsets 0, 2 and 4 are the chord's root, third and fifth; one time in four they move up
        // an octave of seven degrees.
        at = 2 * dice_.Below(3) + (dice_.Below(4) == 0 ? 7 : 0);  // strong eighths: a chord tone
      } else {
        // Moves by -2..2 degrees from the previous eighth, sounded or not, as the rhythm is
        // applied only in Melody.
        at += dice_.Below(5) - 2;  // weak ones step
      }
      // Only the stored step is limited; the walk goes on from the unclamped value. A fifth an
      // octave up (4 + 7 = 11) is stored as 9, the third an octave up, so strong eighths stay on
      // chord tones.
      m.steps[i] = std::clamp(at, -2, 9);
    }
    return m;
  }

  // Plays the motif's two bars in turn over an eight-bar phrase. With doubled set, the lead moves
  // up an octave and AddLead puts a second voice under it.
  void Melody(int bar, const Motif& motif, bool doubled) {
    const int inPhrase = bar % kSectionBars;
    const int half = inPhrase % 2;
    const int chord = ChordAt(bar);
    const float pan = -0.35f;
    if (inPhrase == kSectionBars - 1) {  // the phrase ends on a long chord tone
      AddLead(SlotTime(bar, 0), beat_ * 3, Freq(chord, 1 + (doubled ? 1 : 0)), pan, doubled, chord);
      return;
    }
    for (int e = 0; e < 8; ++e) {
      if (!motif.rhythm[static_cast<size_t>(half)][static_cast<size_t>(e)]) continue;
      int step = motif.steps[static_cast<size_t>(half * 8 + e)];
      // From bar 4 of the phrase a note on the last eighth goes one degree higher, so the repeat
      // is not exact.
      if (inPhrase >= 4 && e == 7) step += 1;  // the second half answers the first
      // A note rings through the silent eighths after it, up to three eighths in total and not
      // past the bar. The rhythm 1 0 0 1 0 0 1 0 gives lengths 3, 3 and 2.
      int len = 1;
      while (e + len < 8 && !motif.rhythm[static_cast<size_t>(half)][static_cast<size_t>(e + len)] && len < 3) ++len;
      // An eighth is two slots, so odd eighths land on the swung slots. The factor 0.9 leaves a
      // gap before the next note.
      AddLead(SlotTime(bar, 2 * e), beat_ * 0.5 * len * 0.9, Freq(chord + step, 1 + (doubled ? 1 : 0)), pan, doubled,
              chord + step);
    }
  }

  void LongMelody(int bar) {
    const int chord = ChordAt(bar);
    for (int h = 0; h < 2; ++h) {
      // Picks the root, third or fifth afresh for each half bar, one draw per note.
      const int degree = chord + 2 * dice_.Below(3);
      AddLead(SlotTime(bar, 8 * h), beat_ * 1.8, Freq(degree, 1), -0.2f, false, degree);
    }
  }

  // Adds a lead note and its quieter echo, plus a lower voice if harmony is set. The degree must
  // match freq, because the lower voice is worked out from it.
  void AddLead(double start, double length, float freq, float pan, bool harmony, int degree) {
    // A plucked lead starts louder but fades at 5 per second instead of 1.2.
    const float gain = style_.lead == Wave::Pluck ? 0.34f : 0.2f;
    const float decay = style_.lead == Wave::Pluck ? 5.f : 1.2f;
    tones.push_back({start, length, freq, gain, pan, style_.lead, 0.008f, decay});
    // An echo on the other side, three sixteenths later.
    tones.push_back({start + beat_ * 0.75, length, freq, gain * 0.4f, 0.8f, style_.lead, 0.008f, decay});
    if (harmony) {
      // Two scale degrees down and in octave 1. Melody plays the doubled lead in octave 2, so this
      // voice lies an octave and a third below it.
      const float below = MidiToHz(static_cast<float>(style_.root + Semis(degree - 2) + 12));
      tones.push_back({start, length, below, gain * 0.6f, 0.45f, Wave::Triangle, 0.01f, decay});
    }
  }

  void Pad(int bar, int section) {
    const int chord = ChordAt(bar);
    // The intro swells bar by bar; the sections with a melody keep the pad back.
    const float gain = section == 0   ? 0.03f + 0.005f * static_cast<float>(bar)
                       : section == 1 ? 0.035f
                       : section == 3 ? 0.045f
                                      : 0.06f;
    // Stacks the root, third and fifth. Each is played far left and far right at slightly
    // different pitches, and detune gives each side a second copy, so a chord note has four
    // voices.
    for (int k = 0; k < 3; ++k) {
      const float f = Freq(chord + 2 * k, 0);
      tones.push_back({SlotTime(bar, 0), beat_ * kBeatsPerBar, f, gain, -0.85f, style_.pad, 0.12f, 0.25f, 6});
      tones.push_back({SlotTime(bar, 0), beat_ * kBeatsPerBar, f * 1.003f, gain, 0.85f, style_.pad, 0.12f, 0.25f, -6});
    }
  }

  // Plays the section's pattern of slots, where -1 ends a row. The section indexes the table
  // directly, so there must be a row for each section.
  void Bass(int bar, int section) {
    static constexpr std::array<std::array<int, 8>, 5> kPatterns{{
        {0, -1, -1, -1, -1, -1, -1, -1},  // intro: a whole note
        {0, -1, 6, -1, 8, -1, 12, -1},    // A
        {0, 3, -1, 6, -1, 10, 12, -1},    // B: syncopated
        {0, 4, 6, 8, 10, 12, 14, -1},     // A again: driving eighths
        {0, -1, -1, -1, 8, -1, -1, -1},   // bridge: halves
    }};
    const int chord = ChordAt(bar);
    const auto& pattern = kPatterns[static_cast<size_t>(section)];
    for (size_t i = 0; i < pattern.size() && pattern[i] >= 0; ++i) {
      const int slot = pattern[i];
      // A note lasts until the next one or the bar's end, less 15 %. In A, the slots 0, 6, 8 and
      // 12 give 6, 2, 4 and 4 sixteenths.
      const int next = i + 1 < pattern.size() && pattern[i + 1] >= 0 ? pattern[i + 1] : kSlotsPerBar;
      // The driving section alternates root and fifth, and lifts every fourth note, from the third
      // on, by an octave.
      const bool fifth = section == 3 && i % 2 == 1;
      const int octave = section == 3 && i % 4 == 2 ? -1 : -2;
      tones.push_back({SlotTime(bar, slot), (next - slot) * beat_ / 4 * 0.85, Freq(chord + (fifth ? 4 : 0), octave),
                       0.32f, 0.f, Wave::Triangle, 0.005f, 1.5f});
    }
  }

  void Arpeggio(int bar, int every) {
    const int chord = ChordAt(bar);
    for (int slot = 0; slot < kSlotsPerBar; slot += every) {
      // Runs up and back through the chord: positions 0, 1, 2, 3 play offsets 0, 2, 4, 2. A
      // smaller step between slots makes it faster.
      const int degree = chord + 2 * ((slot / every) % 4 == 3 ? 1 : (slot / every) % 4);
      tones.push_back({SlotTime(bar, slot), beat_ * 0.2, Freq(degree, 1), 0.09f, -0.75f, Wave::Pluck, 0.003f, 9.f});
    }
  }

  // Adds one bar of drums. The intro, the bridge and the fill have their own patterns and skip
  // Groove, which serves the rest.
  void Drums(int bar, int section) {
    const size_t firstHit = hits.size();
    // Bars 27 and 31 end in four snares that rise from 0.25 to 0.43.
    const bool fill = section == 3 && bar % 4 == 3;
    for (int slot = 0; slot < kSlotsPerBar; ++slot) {
      const double t = SlotTime(bar, slot);
      if (section == 0) {  // the intro: hats, then a heartbeat
        if (slot % 4 == 2) hits.push_back({t, Drum::Hat, 0.12f, 0.6f});
        if (bar >= kSectionBars / 2 && slot == 0) hits.push_back({t, Drum::Kick, 0.5f, 0});
        continue;
      }
      if (section == 4) {  // the bridge: half time
        if (slot == 0) hits.push_back({t, Drum::Kick, 0.7f, 0});
        if (slot == 8) hits.push_back({t, Drum::Snare, 0.45f, 0.1f});
        if (slot % 4 == 0) hits.push_back({t, Drum::Hat, 0.12f, 0.6f});
        continue;
      }
      if (fill && slot >= 12) {
        hits.push_back({t, Drum::Snare, 0.25f + 0.06f * static_cast<float>(slot - 12), -0.2f});
        continue;
      }
      Groove(t, slot, bar, section);
    }
    if (bar % kSectionBars == 0 && section > 0) hits.push_back({SlotTime(bar, 0), Drum::Crash, 0.3f, -0.6f});
    // A drummer never hits twice alike.
    for (size_t i = firstHit; i < hits.size(); ++i) hits[i].gain *= 1 + 0.12f * dice_.Signed();
  }

  void Groove(double t, int slot, int bar, int section) {
    switch (style_.groove) {
      case 1:  // bongo shuffle with a shaker
        if (slot == 0 || slot == 7 || slot == 10) hits.push_back({t, Drum::Kick, 0.6f, 0});
        if (slot == 12) hits.push_back({t, Drum::Snare, 0.3f, 0.1f});
        if (slot == 3 || slot == 6 || slot == 11 || slot == 14)
          hits.push_back({t, Drum::Bongo, 0.35f, slot < 8 ? -0.5f : 0.5f, slot % 2 ? 1.f : 1.5f});
        if (slot % 2 == 0) hits.push_back({t, Drum::Shaker, slot % 4 ? 0.06f : 0.1f, 0.7f});
        break;
      case 2:  // four on the floor, open hats on the off-beats
        if (slot % 4 == 0) hits.push_back({t, Drum::Kick, 0.7f, 0});
        if (slot == 4 || slot == 12) hits.push_back({t, Drum::Snare, 0.45f, 0.1f});
        // A pitch of 0.6 slows the hat's decay from 70 to 42 per second, which makes it sound
        // open.
        if (slot % 4 == 2) hits.push_back({t, Drum::Hat, 0.2f, 0.6f, 0.6f});
        if (section == 3 && slot % 2 == 1) hits.push_back({t, Drum::Hat, 0.06f, -0.45f});
        break;
      default:  // a backbeat
        if (slot == 0 || slot == 8 || (bar % 2 && slot == 10)) hits.push_back({t, Drum::Kick, 0.7f, 0});
        if (slot == 4 || slot == 12) hits.push_back({t, Drum::Snare, 0.45f, 0.1f});
        if (slot % 2 == 0) hits.push_back({t, Drum::Hat, slot % 4 ? 0.08f : 0.13f, 0.6f});
        if (section == 2 && slot % 4 == 3) hits.push_back({t, Drum::Shaker, 0.06f, -0.5f});
        break;
    }
  }

  Style style_;
  double beat_;
  Dice dice_;
};

class SineTable {
 public:
  SineTable() {
    for (size_t i = 0; i < table_.size(); ++i)
      table_[i] = std::sin(kTau * static_cast<float>(i) / static_cast<float>(table_.size()));
  }
  float operator()(float phase) const {  // phase in turns, 0..1
    // The size is a power of two, so the mask wraps a phase of exactly 1 to entry 0. The phase
    // must not be negative.
    return table_[static_cast<size_t>(phase * static_cast<float>(table_.size())) & (table_.size() - 1)];
  }

 private:
  std::array<float, 4096> table_{};
};

// One sample of a wave at a phase of 0..1. Square and pluck mix in sines; pluck's added partial at
// four times the pitch can take it past 1, which Render's scaling absorbs.
float WaveAt(Wave w, float phase, const SineTable& sine) {
  switch (w) {
    case Wave::Sine:
      return sine(phase);
    case Wave::Triangle:
      return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Square:
      return (phase < 0.5f ? 0.6f : -0.6f) + 0.3f * sine(phase);
    case Wave::Saw:
      return 0.7f * (2 * phase - 1);
    case Wave::Pluck:
      return sine(phase) + 0.35f * sine(std::fmod(phase * 4, 1.f));
  }
  return 0;
}

struct PanGains {
  float left, right;
};

PanGains Pan(float pan) {
  // Maps pan to a quarter circle, so left² + right² stays at 2: the centre gives 1 and 1, a full
  // side 1.41 and 0.
  const float a = (std::clamp(pan, -1.f, 1.f) + 1) * kTau / 8;
  return {std::cos(a) * 1.41421356f, std::sin(a) * 1.41421356f};
}

// Adds frames [from, from + count) of a sound (given per frame) into the looping buffer.
template <class Sample>
void AddLooped(std::vector<float>& out, long frames, long from, long count, PanGains g, Sample sample) {
  // Calls sample once per frame in order, which the callers need because their lambdas carry phase
  // and filter state from frame to frame.
  for (long i = 0; i < count; ++i) {
    const float v = sample(i);
    // The remainder keeps the sign of its left side, so a negative position needs the frame count
    // added. It also means frames must not be 0.
    long at = (from + i) % frames;
    if (at < 0) at += frames;
    out[2 * static_cast<size_t>(at)] += v * g.left;
    out[2 * static_cast<size_t>(at) + 1] += v * g.right;
  }
}

void RenderTone(std::vector<float>& out, long frames, int rate, const Tone& t, const SineTable& sine) {
  const float dt = 1.f / static_cast<float>(rate);
  const float release = 0.04f;
  // The release comes on top of the length, so a tone sounds 0.04 s longer than its event says.
  const long count = static_cast<long>((t.length + release) * rate);
  for (int copy = 0; copy < (t.detune != 0 ? 2 : 1); ++copy) {  // a detuned copy on the same side
    const float f = t.freq * (copy ? std::pow(2.f, t.detune / 1200.f) : 1.f);
    float phase = 0, smooth = 0;
    const float length = static_cast<float>(t.length);
    const float decayStep = std::exp(-t.decay * dt);
    float decay = 1;
    AddLooped(out, frames, static_cast<long>(t.start * rate), count, Pan(t.pan), [&](long i) {
      const float time = static_cast<float>(i) * dt;
      phase += f * dt;
      phase -= std::floor(phase);
      float env = std::min(1.f, time / std::max(t.attack, 1e-4f)) * decay;
      // Fades in a straight line to 0 over the release, so the note does not stop with a click.
      if (time > length) env *= std::max(0.f, 1 - (time - length) / release);
      decay *= decayStep;
      float v = WaveAt(t.wave, phase, sine);
      // A one-pole low-pass. Its factor applies per sample, so the softening depends on the sample
      // rate.
      smooth += (v - smooth) * 0.35f;  // soften the edges of the buzzy waves
      return t.gain * env * (t.wave == Wave::Sine || t.wave == Wave::Pluck ? v : smooth);
    });
  }
}

// Mixes a sine that falls in pitch with noise. The noise source is shared across hits, so their
// order affects the samples.
void RenderHit(std::vector<float>& out, long frames, int rate, const Hit& h, Dice& noise, const SineTable& sine) {
  const float dt = 1.f / static_cast<float>(rate);
  struct Shape {
    float seconds, decay, toneHz, sweep, noiseMix;
  };
  Shape s{};
  switch (h.drum) {
    case Drum::Kick:
      // Shape's fields in order: the kick starts at 55 + 90 = 145 Hz and falls towards 55 within
      // its 0.3 s.
      s = {0.3f, 14, 55, 90, 0.05f};
      break;
    case Drum::Snare:
      s = {0.18f, 22, 190, 30, 0.75f};
      break;
    case Drum::Hat:
      s = {0.08f, 70 * h.pitch, 0, 0, 1};
      break;
    case Drum::Shaker:
      s = {0.06f, 55, 0, 0, 1};
      break;
    case Drum::Bongo:
      s = {0.16f, 24, 260 * h.pitch, 60, 0.1f};
      break;
    case Drum::Crash:
      s = {1.2f, 3.2f, 0, 0, 1};
      break;
  }
  const bool bright = h.drum == Drum::Hat || h.drum == Drum::Shaker || h.drum == Drum::Crash;
  float phase = 0, last = 0;
  AddLooped(out, frames, static_cast<long>(h.start * rate), static_cast<long>(s.seconds * rate), Pan(h.pan),
            [&](long i) {
              const float time = static_cast<float>(i) * dt;
              phase += (s.toneHz + s.sweep * std::exp(-time * 30)) * dt;
              phase -= std::floor(phase);
              float n = noise.Signed();
              float hiss = bright ? n - last : n;  // a crude high-pass for the metal
              last = n;
              float v = (1 - s.noiseMix) * sine(phase) + s.noiseMix * hiss * (bright ? 0.6f : 1.f);
              return h.gain * v * std::exp(-time * s.decay);
            });
}

std::vector<float> Render(const std::vector<Tone>& tones, const std::vector<Hit>& hits, long frames, int rate,
                          float level) {
  static const SineTable sine;
  std::vector<float> out(2 * static_cast<size_t>(frames), 0.f);
  for (const Tone& t : tones) RenderTone(out, frames, rate, t, sine);
  Dice noise(7);
  for (const Hit& h : hits) RenderHit(out, frames, rate, h, noise, sine);
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::abs(v));
  // Scales the loudest sample to level; a silent mix gets 0 instead of a division by zero.
  const float scale = peak > 0 ? level / peak : 0;
  for (float& v : out) v = std::clamp(v * scale, -1.f, 1.f);
  return out;
}

std::vector<float> Theme(const Style& style, long frames, int rate) {
  // Spreads 40 bars of 4 beats over the clip: 80 s / 160 = 0.5 s a beat.
  const double beat = static_cast<double>(frames) / rate / (kThemeBars * kBeatsPerBar);
  Composer c(style, beat);
  c.Compose();
  return Render(c.tones, c.hits, frames, rate, 0.8f);
}

// A sting: a phrase of notes given as scale degrees, spread evenly over the first 60 % of the
// clip, its last note held, with a chord under it and a crash (win) or a low drone (lose).
std::vector<float> Sting(bool win, long frames, int rate) {
  const double seconds = static_cast<double>(frames) / rate;
  const Style s = win ? MenuStyle() : ArenaStyle(2);
  // Only Freq is used here, so neither the beat's length nor the seed matters.
  Composer c(s, seconds / 8);
  std::vector<Tone> tones;
  std::vector<Hit> hits;
  static constexpr std::array<int, 5> kUp{0, 2, 4, 7, 9};
  static constexpr std::array<int, 5> kDown{4, 3, 2, 1, 0};
  const auto& line = win ? kUp : kDown;
  // In a 5 s clip the notes start 0.6 s apart and the last one at 2.4 s.
  const double step = seconds * 0.6 / static_cast<double>(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    const bool last = i + 1 == line.size();
    const double len = last ? seconds * 0.4 - 0.06 : step * 0.9;
    const float f = c.Freq(line[i], 1);
    tones.push_back(
        {step * static_cast<double>(i), len, f, 0.3f, -0.2f, win ? Wave::Square : Wave::Saw, 0.01f, last ? 1.f : 2.f});
    tones.push_back({step * static_cast<double>(i) + 0.12, len, f, 0.1f, 0.6f, Wave::Pluck, 0.01f, 3.f});
    if (win) hits.push_back({step * static_cast<double>(i), Drum::Snare, 0.2f, 0.2f});
  }
  const double held = step * static_cast<double>(line.size() - 1);
  for (int k = 0; k < 3; ++k)
    tones.push_back({held, seconds - held - 0.06, c.Freq(2 * k, 0), 0.1f, k == 1 ? 0.f : (k ? 0.6f : -0.6f),
                     win ? Wave::Saw : Wave::Triangle, 0.03f, 1.5f, 7});
  tones.push_back({held, seconds - held - 0.06, c.Freq(0, -2), 0.35f, 0, Wave::Triangle, 0.01f, 1.2f});
  if (win) hits.push_back({held, Drum::Crash, 0.5f, 0.3f});
  // A sting plays once: nothing may wrap round to its start.
  std::vector<float> out = Render(tones, hits, frames + rate, rate, 0.8f);
  // Drops the extra second, tails included; the peak was measured before this cut.
  out.resize(2 * static_cast<size_t>(frames));
  // Fades the last 20 ms, as the cut may fall inside a ringing sound. The limit keeps the indices
  // below from running past the start of a very short clip.
  const size_t fade = std::min<size_t>(static_cast<size_t>(rate / 50), static_cast<size_t>(frames));
  for (size_t i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    out[out.size() - 2 * i - 1] *= g;
    out[out.size() - 2 * i - 2] *= g;
  }
  return out;
}

// Accepts one to three digits, so the number stays at 999 or less and cannot overflow. On a false
// result arena may hold a partly read number.
bool ArenaIndexOf(std::string_view recipe, int& arena) {
  constexpr std::string_view prefix = "theme_arena_";
  if (!recipe.starts_with(prefix) || recipe.size() == prefix.size() || recipe.size() > prefix.size() + 3) return false;
  arena = 0;
  for (char ch : recipe.substr(prefix.size())) {
    if (ch < '0' || ch > '9') return false;
    arena = arena * 10 + (ch - '0');
  }
  return true;
}
}  // namespace

bool IsComposedRecipe(std::string_view recipe) {
  int arena = 0;
  return recipe == "theme_menu" || recipe == "sting_win" || recipe == "sting_lose" || ArenaIndexOf(recipe, arena);
}

std::vector<float> ComposeMusic(std::string_view recipe, float lengthSeconds, int sampleRate) {
  const int rate = std::max(sampleRate, 1);
  // At least one frame, even for a zero or negative length, because the mixing takes positions
  // modulo the frame count.
  const long frames = std::max(1L, std::lround(std::max(lengthSeconds, 0.f) * static_cast<float>(rate)));
  int arena = 0;
  if (recipe == "sting_win" || recipe == "sting_lose") return Sting(recipe == "sting_win", frames, rate);
  if (ArenaIndexOf(recipe, arena)) return Theme(ArenaStyle(arena), frames, rate);
  // A name that matches nothing above also gets the menu theme; IsComposedRecipe tells the two
  // cases apart.
  return Theme(MenuStyle(), frames, rate);
}
