// Draws a world's canvases with an SDL renderer: into a window, or into a software surface for
// headless frames and screenshots. Every element is a set of triangles drawn with its world
// transform; textures for sprites and text are made when first drawn and kept while in use.
//
// Order: root canvases by sort order; within a canvas, objects in hierarchy order (active objects
// and enabled graphics only), so later siblings lie on top. A graphic's colour is multiplied by the
// alpha of every enabled group on its object and above.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class World;
class Canvas;
class SceneObject;
class Sprite;
class Picture;
class Label;
class RectTransform;

class Renderer {
 public:
  static constexpr int kMaxTextureSize = 4096;
  // Textures not drawn for this many frames are released.
  static constexpr long kFramesBeforeRelease = 120;
  // Past this many texture pixels, the least recently drawn textures are released at once.
  static constexpr long long kTexturePixelBudget = 64LL * 1024 * 1024;

  // Draws with an existing SDL renderer, which the caller keeps alive for as long as this lives.
  explicit Renderer(SDL_Renderer* target);
  // Draws into a window with a renderer of its own (accelerated with vsync when asked and
  // available, else software). Not valid (logged) when SDL cannot make one.
  static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, bool vsync);
  // Draws into an offscreen RGBA surface of this many pixels; needs no display.
  static std::unique_ptr<Renderer> Offscreen(int width, int height);

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool IsValid() const { return m_renderer != nullptr; }
  SDL_Renderer* GetSdlRenderer() const { return m_renderer; }
  // The offscreen surface, or null when drawing into a window.
  SDL_Surface* GetTargetSurface() const { return m_surface; }
  Vec2 GetOutputSize() const;

  Color m_clearColor = Color::Black();

  // Lays the world out for the output size, clears, and draws every canvas.
  void DrawWorld(World& world);
  // As DrawWorld, but only when the frame would differ from the last one this drew: anything drawn
  // moved, changed or appeared, the output was resized, or that frame lacked pictures still being
  // made. False, with nothing drawn, when the frame would come out the same.
  bool DrawWorldIfChanged(World& world);
  // The next DrawWorldIfChanged draws whatever it finds (the window's pixels were lost).
  void Invalidate() { m_drawnValid = false; }
  // Groups faded part way draw their subtree once into a layer, then the layer at the group's alpha
  // while the subtree stays the same. On for windows; off for offscreen renderers, whose frames
  // (screenshots) are drawn picture by picture.
  void SetLayers(bool flag) { m_layersOn = flag; }
  // Layers composed since this renderer was made (each is a whole subtree drawn into a texture).
  long ComposedLayers() const { return m_composedLayers; }
  // Shows the frame in the window (nothing offscreen).
  void Present();
  // The colour of a pixel of the last frame, counted from the lower-left corner (y up, as the
  // engine's screen points). For a window, read before Present.
  Color ReadPixel(int x, int y) const;
  // Writes the last frame as PNG; false (logged) when it cannot. For a window, call before Present.
  bool SavePng(const std::string& path) const;

  size_t CachedTextureCount() const { return m_spriteTextures.size() + m_textTextures.size(); }
  // SVG rasters for new drawn sizes are made on a background thread: until one is done the picture
  // is drawn from a texture of another size if it has one, else not at all. Off for offscreen
  // renderers (screenshots show every picture), on for windows (no frame waits for a raster).
  // Offscreen, the rasters a frame lacks are made before it is drawn, half of them (by pixels) on
  // the background thread while this thread makes the other half.
  void SetBackgroundRasters(bool flag) { m_backgroundRasters = flag; }
  bool BackgroundRasters() const { return m_backgroundRasters; }
  void ReleaseAllTextures();

 private:
  struct SpriteTexture {
    std::weak_ptr<const Sprite> sprite;  // the key's address is only trusted while this lives
    SDL_Texture* texture = nullptr;
    long long pixels = 0;
    long lastUsed = 0;
    bool opaque = false;  // every pixel fully opaque
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    long lastUsed = 0;
  };
  using SpriteKey = std::tuple<const Sprite*, int, int, bool>;  // sprite, raster size, grayscale
  using TextKey = std::tuple<std::string, int, std::string>;    // font path, pixel size, text

  Renderer(SDL_Renderer* renderer, bool owned, SDL_Surface* surface);
  // A picture to rasterise before the frame is drawn.
  struct MissingRaster {
    std::shared_ptr<Sprite> sprite;
    int pixelWidth, pixelHeight;
    bool grayscale;
  };
  void MakeMissingRasters(const std::vector<Canvas*>& canvases);
  // The number, in drawing order, of the last picture that covers the whole output with fully
  // opaque pixels: nothing drawn before it can show, so drawing starts there. 0 when none does.
  int FindLastCover(const std::vector<Canvas*>& canvases);
  // Whether a picture drawn with these corners (output pixels) and colour hides all below it.
  bool Covers(const SDL_FPoint corner[4], SDL_Color color, const SpriteTexture* texture) const;
  void DrawObject(const SceneObject& object, float alpha);
  // The object's own pictures and labels, then its children, at that alpha.
  void DrawContents(const SceneObject& object, float alpha);
  // Everything DrawWorld does once the canvases are known.
  void DrawCanvases(const std::vector<Canvas*>& canvases);
  // A hash of everything the canvases would draw, in drawing order.
  uint64_t Fingerprint(const std::vector<Canvas*>& canvases);
  // A hash of what the object's contents draw (its own groups' alpha left out).
  uint64_t ContentsFingerprint(const SceneObject& object);
  void HashPicture(const Picture& picture, const RectTransform& rect, float alpha);
  void HashLabel(const Label& label, const RectTransform& rect, float alpha);
  // Draws a group faded to `alpha` through its layer when the layer can stand for it; false when the
  // group must be drawn picture by picture this frame. A group holding still is drawn from the layer
  // it already has, however its contents changed since.
  bool DrawThroughLayer(const SceneObject& object, float alpha, bool holdStill);
  void DrawPicture(const Picture& picture, const RectTransform& rect, float alpha);
  void DrawLabel(const Label& label, const RectTransform& rect, float alpha);
  // The texture to draw the sprite with; *opaque (when asked) tells whether every pixel is opaque.
  SDL_Texture* SpriteTextureFor(const std::shared_ptr<Sprite>& sprite, int pixelWidth, int pixelHeight, bool grayscale,
                                bool* opaque = nullptr);
  const TextTexture* TextTextureFor(const Label& label, int pixelSize, const std::string& text);
  // Drops textures of a sprite at other sizes that were not drawn this frame (a scale tween on an SVG
  // would otherwise leave one texture per frame).
  void ReleaseOtherSizes(const Sprite* sprite, bool grayscale);
  // A texture of the sprite at any drawn size, or null.
  SDL_Texture* AnyTextureOf(const Sprite* sprite, bool grayscale, bool* opaque = nullptr);
  // Releases every texture for which drop(lastUsedFrame, spriteIsGone) holds.
  template <class Drop>
  void ReleaseWhere(Drop drop);
  void ReleaseUnused();
  SDL_Texture* Upload(SDL_Surface* surface);

  // A faded group's subtree drawn into one texture of the output's size.
  struct Layer {
    uint64_t contents = 0;  // the subtree's fingerprint when last seen
    bool composed = false;  // the texture holds that subtree
    SDL_Texture* texture = nullptr;
    bool opaque = false;    // the subtree covers the output with opaque pixels
    long lastUsed = 0;
  };
  void ReleaseLayers(bool all);

  SDL_Renderer* m_renderer = nullptr;
  bool m_ownsRenderer = false;
  SDL_Surface* m_surface = nullptr;  // owned, offscreen only
  long m_frame = 0;
  float m_outputHeight = 0.0f;
  std::map<SpriteKey, SpriteTexture> m_spriteTextures;
  bool m_backgroundRasters = false;
  // Set while MakeMissingRasters walks the frame: pictures are listed there, nothing is drawn.
  std::vector<MissingRaster>* m_missing = nullptr;
  // Pictures and labels are numbered in drawing order as a frame is walked; those numbered below
  // m_firstDrawn are hidden under a cover and skipped. While m_findingCover, nothing is drawn and
  // m_lastCover takes the number of each covering picture met.
  int m_drawIndex = 0;
  int m_firstDrawn = 0;
  bool m_findingCover = false;
  int m_lastCover = 0;
  std::map<TextKey, TextTexture> m_textTextures;
  long long m_texturePixels = 0;
  // While fingerprinting, what is walked is hashed here and nothing is drawn.
  uint64_t* m_fingerprint = nullptr;
  uint64_t m_drawnPrint = 0;  // the fingerprint of the last frame DrawWorldIfChanged drew
  bool m_drawnValid = false;
  // A picture of this frame was drawn from a stand-in texture or left out until its raster is made.
  bool m_frameIncomplete = false;
  bool m_layersOn = false;
  bool m_composing = false;  // drawing into a layer: groups inside it draw picture by picture
  long m_composedLayers = 0;
  std::map<int, Layer> m_layers;  // by the group object's instance id
  // With background rasters, the picture pixels turned into textures this frame; uploads past
  // kUploadPixelsPerFrame wait for the next frame, so a place arriving at once spreads its uploads.
  long long m_uploadedThisFrame = 0;
  static constexpr long long kUploadPixelsPerFrame = 600'000;
};

}  // namespace Engine
