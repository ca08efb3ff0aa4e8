#include "engine/audio/AudioDevice.h"

namespace engine {

AudioDevice::AudioDevice(std::filesystem::path, bool) {}
AudioDevice::~AudioDevice() = default;

}  // namespace engine
