/*
 * Builds each of the game's short sound effects sample by sample into a mono SoundBuffer, then
 * writes it as MP3. Each generator mixes filtered noise and oscillators, shapes them with
 * exponential decays, and finishes with normalisePeak and fadeEnds. The generators that use noise
 * seed their own AssetRandom with a fixed number, so every run makes the same sound. effect()
 * chooses the generator and its parameters for a SampleId, and writeSoundEffect names the file
 * from sampleName.
 */
#include "sound_effects.h"

#include "asset_random.h"
#include "sound_buffer.h"

#include <cmath>

namespace vx::assetgen {

namespace {

// Doubles uniform() and subtracts one, so a draw in 0..1 becomes noise in -1..1.
float white(AssetRandom& r) {
    return r.uniform() * 2 - 1;
}
// Gives 1 at t = 0 and about 0.37 after tau seconds, which is the envelope shape used throughout.
float decay(double t, double tau) {
    return float(std::exp(-t / tau));
}

// An energy link snapping: a bright crack, a falling zap, crackling sparks and a dying buzz.
// `variant` changes the pitches and the spark pattern.
SoundBuffer linkBreak(int variant) {
    // Each variant gets its own fixed seed and a slightly longer sound: variant 0 lasts 0.62 s and
    // variant 3 lasts 0.80 s.
    AssetRandom rnd(700 + variant);
    const double length = 0.62 + 0.06 * variant;
    SoundBuffer b(1, length);
    // For variant 2, the zap glides from 2400 Hz down towards 160 Hz.
    const float zapHigh = 1700 + 350 * variant, zapLow = 110 + 25 * variant;
    const float buzz = 70 + 9 * variant;
    StateVariableFilter crackFilter, sparkFilter;
    double phase = 0, buzzPhase = 0;
    float grain = 0, grainLevel = 0, grainTarget = 0;
    OnePole soften, soften2;
    for (size_t i = 0; i < b.frames(); ++i) {
        double t = double(i) / kSampleRate;
        float crack = crackFilter.step(white(rnd), 4500, 0.8f).high * decay(t, 0.006);
        float f = zapLow + (zapHigh - zapLow) * decay(t, 0.07 + 0.01 * variant);
        // The frequency changes every sample, so the phase is accumulated step by step; sin(f·t)
        // would distort the glide.
        phase += kTwoPi * f / kSampleRate;
        // Modulating the phase by a half-rate sine adds sidebands that roughen the tone.
        float zap = std::sin(float(phase) + 1.8f * std::sin(float(phase) * 0.5f)) * decay(t, 0.16);
        // sparks arrive less and less often as the link dies away
        if (rnd.uniform() < 0.012f * decay(t, 0.18))
            grainTarget = rnd.range(0.3f, 1.0f);
        // Each spark's target dies away at 0.992 per sample, and the level closes 5% of the gap
        // each sample, which smooths the jump.
        grainTarget *= 0.992f;
        grainLevel += 0.05f * (grainTarget - grainLevel);
        grain = sparkFilter.step(white(rnd), 3200, 1.5f).band * grainLevel;
        buzzPhase += kTwoPi * buzz / kSampleRate;
        double cycles = buzzPhase / kTwoPi;
        // Takes the fractional part of the cycle count as a sawtooth: 3.25 cycles gives 0.25·2 − 1
        // = −0.5.
        float saw = float((cycles - std::floor(cycles)) * 2 - 1);
        // The second factor fades the hum in over about 10 ms, so it does not click at the start.
        float hum = saw * 0.25f * decay(t, 0.22) * (1 - decay(t, 0.01));
        // Two one-pole low-passes in series take the harshest top off the mix.
        b.at(i) =
            soften2.step(soften.step(1.2f * crack + 0.55f * zap + 0.8f * grain + hum, 9000), 12000);
    }
    normalisePeak(b, 0.75f);
    fadeEnds(b, 0.002, 0.08);
    return b;
}

// A short pitched tick for the pointer entering or leaving a button.
SoundBuffer softTick(float pitch, float level) {
    // The seed follows the pitch, so the enter and leave ticks get different noise.
    AssetRandom rnd(11 + int(pitch));
    SoundBuffer b(1, 0.07);
    StateVariableFilter f;
    for (size_t i = 0; i < b.frames(); ++i) {
        double t = double(i) / kSampleRate;
        // A partial a fifth above, at 1.5× the pitch, dies faster than the fundamental.
        float tone = std::sin(kTwoPi * pitch * float(t)) * decay(t, 0.012) +
                     0.35f * std::sin(kTwoPi * pitch * 1.5f * float(t)) * decay(t, 0.007);
        float tick = f.step(white(rnd), 6000, 0.7f).high * decay(t, 0.0015);
        b.at(i) = tone + 0.4f * tick;
    }
    normalisePeak(b, level);
    fadeEnds(b, 0.0015, 0.02);
    return b;
}

// A mechanical click: a noise snap with a small resonant body, at `at` seconds.
void addClick(SoundBuffer& b, AssetRandom& rnd, double at, float body, float level) {
    StateVariableFilter snap;
    size_t start = size_t(at * kSampleRate);
    // The click adds onto whatever the buffer already holds, up to its end, so several clicks can
    // overlap. A start past the end adds nothing.
    for (size_t i = start; i < b.frames(); ++i) {
        double t = double(i - start) / kSampleRate;
        float n = snap.step(white(rnd), 3500, 0.9f).high * decay(t, 0.002);
        float ring = std::sin(kTwoPi * body * float(t)) * decay(t, 0.012);
        b.at(i) += level * (n + 0.6f * ring);
    }
}

SoundBuffer checkboxClick() {
    AssetRandom rnd(31);
    SoundBuffer b(1, 0.12);
    addClick(b, rnd, 0.0, 1500, 1.0f);
    // The second click comes 38 ms later, higher in body and quieter.
    addClick(b, rnd, 0.038, 2100, 0.6f);
    normalisePeak(b, 0.6f);
    fadeEnds(b, 0.0015, 0.03);
    return b;
}

SoundBuffer pointerClick(float body, float lowPass, float level) {
    AssetRandom rnd(41 + int(body));
    SoundBuffer b(1, 0.08);
    OnePole lp;
    addClick(b, rnd, 0.0, body, 1.0f);
    // The whole click is low-passed after it is built. The game click's 4000 Hz cutoff makes it
    // darker than the menu's 9000 Hz one.
    for (size_t i = 0; i < b.frames(); ++i)
        b.at(i) = lp.step(b.at(i), lowPass);
    normalisePeak(b, level);
    fadeEnds(b, 0.0015, 0.025);
    return b;
}

// A link lights up: a quick rising zap that opens into a bright, soft chime.
SoundBuffer selectChime() {
    SoundBuffer b(1, 0.7);
    const float partials[4] = {1568.0f, 2349.3f, 3136.0f, 4698.6f};
    const float weights[4] = {1.0f, 0.6f, 0.35f, 0.15f};
    double sweepPhase = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        double t = double(i) / kSampleRate;
        float sweep = 0;
        if (t < 0.07) {
            // The sweep rises from 500 to 1600 Hz over the first 70 ms; at t = 0.035 it is at 1050
            // Hz.
            sweepPhase += kTwoPi * (500 + 1100 * t / 0.07) / kSampleRate;
            // A half-sine window makes the sweep start and end at zero.
            sweep = std::sin(float(sweepPhase)) * float(std::sin(3.14159265 * t / 0.07));
        }
        float chime = 0;
        // Zero until 50 ms, then rises with a 4 ms time constant as the sweep ends.
        float attack = float(1 - std::exp(-std::max(0.0, t - 0.05) / 0.004));
        for (int k = 0; k < 4; ++k) {
            // a slight detuned pair per partial gives a gentle shimmer
            float f = partials[k];
            // Higher partials fade sooner; for k = 3 the time constant is 0.28 / 2.5 = 0.112 s.
            chime +=
                weights[k] * 0.5f *
                (std::sin(kTwoPi * f * float(t)) + std::sin(kTwoPi * (f + 3.0f + k) * float(t))) *
                decay(t, 0.28 / (1 + 0.5 * k));
        }
        b.at(i) = 0.5f * sweep + chime * (t > 0.05 ? attack : 0);
    }
    normalisePeak(b, 0.6f);
    fadeEnds(b, 0.002, 0.15);
    return b;
}

// A planet bursts: crack, deep falling boom, rumble of debris.
SoundBuffer explosion() {
    AssetRandom rnd(51);
    SoundBuffer b(1, 2.3);
    StateVariableFilter crack, rumble, debris;
    OnePole brown, wobble;
    double boomPhase = 0;
    float debrisLevel = 0, debrisTarget = 0;
    OnePole dark1, dark2;
    for (size_t i = 0; i < b.frames(); ++i) {
        double t = double(i) / kSampleRate;
        float attack = float(1 - std::exp(-t / 0.004));
        float c = crack.step(white(rnd), 1800, 0.7f).low * decay(t, 0.04);
        // The boom falls from 100 Hz towards 30 Hz.
        float f = 30 + 70 * decay(t, 0.25);
        boomPhase += kTwoPi * f / kSampleRate;
        float boom = std::sin(float(boomPhase)) * decay(t, 0.55) * attack;
        float b0 = brown.step(white(rnd), 300);
        // Noise low-passed at 6 Hz and scaled by 8 makes the rumble sway slowly around 0.7.
        float sway = 0.7f + 0.3f * wobble.step(white(rnd), 6) * 8;
        // The rumble's cutoff closes from 380 Hz towards 160 Hz as the boom fades.
        float r = rumble.step(b0 * 6, 160 + 220 * decay(t, 0.4), 0.9f).low * decay(t, 0.8) *
                  attack * sway;
        // Debris starts only after the first 50 ms, and its pieces thin out as the sound decays.
        if (t > 0.05 && rnd.uniform() < 0.004f * decay(t, 0.5))
            debrisTarget = rnd.range(0.2f, 0.7f);
        debrisTarget *= 0.995f;
        debrisLevel += 0.03f * (debrisTarget - debrisLevel);
        float d = debris.step(white(rnd), 1400, 1.2f).band * debrisLevel;
        b.at(i) = dark2.step(dark1.step(0.9f * c + 1.0f * boom + 1.3f * r + 0.5f * d, 4000), 6000);
    }
    normalisePeak(b, 0.85f);
    fadeEnds(b, 0.002, 0.4);
    return b;
}

// The menu whooshes away or back. The game plays this at half its rate, an octave lower and
// twice as long, so the sweep here is pitched high and short: heard, it is a soft 1.4 s rush.
SoundBuffer whoosh() {
    AssetRandom rnd(61);
    SoundBuffer b(1, 0.7);
    StateVariableFilter body, air;
    OnePole top1, top2;
    for (size_t i = 0; i < b.frames(); ++i) {
        double t = double(i) / double(b.frames()); // 0..1 across the sound
        // Warping t by a power of 0.8 moves the swell's peak earlier, to t ≈ 0.42 rather than 0.5.
        float shape = float(std::pow(std::sin(3.14159265 * std::pow(t, 0.8)), 2.0));
        // At t = 0.5 the centre is 900 + 2600 · 0.85 = 3110 Hz.
        float centre = float(900 + 2600 * std::sin(3.14159265 * t) * (1 - 0.3 * t));
        float n = white(rnd);
        // The same noise sample feeds both filters, so hiss and body move together.
        float main = body.step(n, centre, 1.8f).band;
        float hiss = air.step(n, centre * 1.8f, 1.0f).band * 0.25f;
        b.at(i) = top2.step(top1.step((main + hiss) * shape, 7000), 9000);
    }
    normalisePeak(b, 0.7f);
    fadeEnds(b, 0.01, 0.05);
    return b;
}

SoundBuffer effect(SampleId which) {
    switch (which) {
    case SampleId::destroyEdge1:
    case SampleId::destroyEdge2:
    case SampleId::destroyEdge3:
    case SampleId::destroyEdge4:
        // This relies on destroyEdge1 to destroyEdge4 being consecutive, which gives variants 0 to
        // 3.
        return linkBreak(static_cast<int>(which) - static_cast<int>(SampleId::destroyEdge1));
    case SampleId::enterButton:
        return softTick(2400, 0.45f);
    case SampleId::leaveButton:
        return softTick(1700, 0.35f);
    case SampleId::checkBoxClick:
        return checkboxClick();
    case SampleId::select:
        return selectChime();
    case SampleId::explosion:
        return explosion();
    case SampleId::viewSwitch:
        return whoosh();
    case SampleId::clickMenu:
        return pointerClick(1300, 9000, 0.55f);
    case SampleId::clickGame:
        // clickGame, and any value not listed, falls through to the darker game click below.
        break;
    }
    return pointerClick(650, 4000, 0.6f);
}

} // namespace

bool writeSoundEffect(const std::string& dir, SampleId which) {
    // The sound is rendered fresh on every call and written under dir/samples.
    return writeMp3(dir + "/samples/" + sampleName(which), effect(which));
}

} // namespace vx::assetgen
