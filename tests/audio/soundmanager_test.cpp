/*
 * Checks SoundManager through the OpenAL state it sets. After opening, it reads the output
 * frequency, distance model, Doppler factor and voice limit. It checks that the listener gain
 * follows the master volume, and that refresh copies the listener's position, velocity and
 * orientation. refresh applies only when at least a tenth of a second has passed since the last
 * applied refresh, and it returns whether it applied. movedListener is checked on its own: it
 * derives velocity from two positions and the time between them.
 */
#include "audiofixture.h"

#include <AL/al.h>

#include <set>

namespace vx::testing {
namespace {

using SoundManagerTest = AudioFixture;

float listenerGain() {
    // -1 lies outside the valid gain range, so a failed read cannot pass as a real volume.
    ALfloat gain = -1.0f;
    alGetListenerf(AL_GAIN, &gain);
    return gain;
}

TEST_F(SoundManagerTest, OpensTheDeviceForTheGamesSound) {
    EXPECT_EQ(manager->outputFrequency(), 44100);
    EXPECT_EQ(alGetInteger(AL_DISTANCE_MODEL), AL_LINEAR_DISTANCE_CLAMPED);
    EXPECT_FLOAT_EQ(alGetFloat(AL_DOPPLER_FACTOR), 1.0f);
    EXPECT_EQ(manager->voiceLimit(), 32);
}

TEST_F(SoundManagerTest, MasterVolumeStepsThroughSeventeenLevelsAndIsHeardAtOnce) {
    // 0.0625 is 1/16, so 0..1 holds 17 levels. From 0.5, nine presses up reach 1.0, the ninth
    // clamping. Seventeen presses down reach 0, the last one clamping.
    const float step = 0.0625f;
    manager->setMasterVolume(0.5f);
    std::set<float> levels{manager->masterVolume()};
    for (int press = 1; press <= 9; ++press) {
        manager->setMasterVolume(manager->masterVolume() + step);
        levels.insert(manager->masterVolume());
        // Each change reaches the listener gain at once, with no refresh.
        EXPECT_FLOAT_EQ(listenerGain(), manager->masterVolume());
    }
    EXPECT_FLOAT_EQ(manager->masterVolume(), 1.0f);
    for (int press = 1; press <= 17; ++press) {
        manager->setMasterVolume(manager->masterVolume() - step);
        levels.insert(manager->masterVolume());
        EXPECT_FLOAT_EQ(listenerGain(), manager->masterVolume());
    }
    EXPECT_FLOAT_EQ(manager->masterVolume(), 0.0f);
    EXPECT_EQ(levels.size(), 17u);
    EXPECT_EQ(*levels.begin(), 0.0f);
    EXPECT_EQ(*levels.rbegin(), 1.0f);
}

TEST_F(SoundManagerTest, MasterVolumeIsClampedToTheUnitRange) {
    struct Case {
        float set, expected;
    };
    // Values out of range clamp to 0 or 1.
    const Case cases[] = {{1.7f, 1.0f}, {-0.3f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        manager->setMasterVolume(c.set);
        EXPECT_FLOAT_EQ(manager->masterVolume(), c.expected);
        EXPECT_FLOAT_EQ(listenerGain(), c.expected);
    }
    // The same clamp applies to the starting volume given in Options.
    SoundManager::Options loud;
    loud.masterVolume = 3.0f;
    startManager(loud);
    EXPECT_FLOAT_EQ(manager->masterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(listenerGain(), 1.0f);
}

TEST_F(SoundManagerTest, TheListenerFollowsTheCameraAtEachRefresh) {
    // This first refresh at 10.0 sets the point the 0.1 s gap is measured from.
    ASSERT_TRUE(manager->refresh(10.0));
    Listener camera;
    camera.position = {1.0f, 2.0f, 10.0f};
    camera.facing = {0.0f, 0.0f, -1.0f};
    camera.up = {0.0f, 1.0f, 0.0f};
    camera.velocity = {0.5f, 0.0f, 0.0f};
    manager->setListener(camera);

    ALfloat x = 0, y = 0, z = 0;
    // At 10.09, less than 0.1 s later, nothing is applied and the listener stays at the origin.
    EXPECT_FALSE(manager->refresh(10.09));
    alGetListener3f(AL_POSITION, &x, &y, &z);
    EXPECT_EQ(glm::vec3(x, y, z), glm::vec3(0.0f));

    // At 10.11 the stored camera reaches OpenAL: position, velocity, and orientation as facing
    // followed by up.
    EXPECT_TRUE(manager->refresh(10.11));
    alGetListener3f(AL_POSITION, &x, &y, &z);
    EXPECT_EQ(glm::vec3(x, y, z), camera.position);
    alGetListener3f(AL_VELOCITY, &x, &y, &z);
    EXPECT_EQ(glm::vec3(x, y, z), camera.velocity);
    ALfloat orientation[6] = {};
    alGetListenerfv(AL_ORIENTATION, orientation);
    EXPECT_EQ(glm::vec3(orientation[0], orientation[1], orientation[2]), camera.facing);
    EXPECT_EQ(glm::vec3(orientation[3], orientation[4], orientation[5]), camera.up);
}

TEST(ListenerTest, ACameraMovingBetweenTwoRefreshesGivesTheListenerItsVelocity) {
    Listener before;
    before.position = {1.0f, 0.0f, 10.0f};
    const glm::vec3 facing(0.0f, 0.0f, -1.0f), up(0.0f, 1.0f, 0.0f);
    struct Case {
        glm::vec3 position;
        double seconds;
        glm::vec3 velocity;
    };
    // Velocity is the distance moved divided by the seconds: (1,0,0)/0.5 = (2,0,0) and
    // (0,0,-1)/0.1 = (0,0,-10). Zero seconds gives zero velocity, not a division by zero.
    const Case cases[] = {
        {{2.0f, 0.0f, 10.0f}, 0.5, {2.0f, 0.0f, 0.0f}},
        {{1.0f, 0.0f, 9.0f}, 0.1, {0.0f, 0.0f, -10.0f}},
        {{5.0f, 5.0f, 5.0f}, 0.0, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Listener now = movedListener(before, c.position, facing, up, c.seconds);
        EXPECT_EQ(now.position, c.position);
        EXPECT_EQ(now.facing, facing);
        EXPECT_EQ(now.up, up);
        EXPECT_NEAR(now.velocity.x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(now.velocity.y, c.velocity.y, 1e-4f);
        EXPECT_NEAR(now.velocity.z, c.velocity.z, 1e-4f);
    }
}

TEST_F(SoundManagerTest, RefreshesAtMostTenTimesASecond) {
    int refreshes = 0;
    // Two seconds of frames at 60 per second.
    for (int frame = 0; frame < 120; ++frame)
        refreshes += manager->refresh(frame / 60.0) ? 1 : 0;
    // At 1/60 s per frame a 0.1 s gap is six frames, which gives 20 refreshes. Where float
    // rounding leaves six frames just short of 0.1 s, a refresh waits seven frames, which gives
    // 18.
    EXPECT_GE(refreshes, 18);
    EXPECT_LE(refreshes, 20);
}

} // namespace
} // namespace vx::testing
