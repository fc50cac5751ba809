// The engine services a world runs with; the program (or a test) fills in the ones it has.
// Components reach them through GetWorld()->GetServices().
#pragma once

namespace Engine {

class Resources;
class Storage;
class EventSystem;
class SceneManager;
class Random;
class Clock;
class Screen;
class LinkOpener;
class HttpClient;
class AudioDevice;

struct Services {
  Resources* resources = nullptr;
  Storage* storage = nullptr;
  EventSystem* events = nullptr;
  SceneManager* scenes = nullptr;
  Random* random = nullptr;
  Clock* clock = nullptr;
  Screen* screen = nullptr;
  LinkOpener* links = nullptr;
  HttpClient* http = nullptr;
  AudioDevice* audio = nullptr;  // sound playback; headless, a simulated device
};

}  // namespace Engine
