#pragma once
// The anti-aliasing modes, by the numbers the settings file keeps and the renderer takes: the
// driver's default (the window's own single-sampled buffer), none, two samples, four samples.
// The settings and the renderer both speak of them, so they live below both.
namespace vx {

enum class AntiAliasing { driverDefault = 0, none = 1, twoSamples = 3, fourSamples = 5 };

} // namespace vx
