#pragma once

#include "engine/render/gpu.h"
#include "engine/render/mesh.h"

namespace vermel {

/// Draws one frame as triangles. Clips and masks cut the triangles, so only a change of texture ends a batch.
class BatchCanvas final : public Canvas {
public:
    /// The target is `size` pixels, counted from its top left.
    BatchCanvas(Gpu& gpu, const Affine& screenToTarget, Vec2 size);

    void SetView(const Affine& toScreen) override { _toTarget = _screenToTarget * toScreen; }
    void SetOpacity(float opacity) override { _opacity = opacity; }
    void SetClip(std::optional<Rect> clip) override;
    void SetMask(Masking masking, const Region& region) override;
    /// Sets the view and drops opacity, clip and mask.
    void Reset(const Affine& toScreen = {});

    void DrawSprite(const Sprite& sprite, const Affine& place, const SpriteStyle& style) override;
    void DrawText(std::string_view text, const Affine& place, const TextStyle& style) override;
    void DrawLine(std::span<const Vec2> points, float width, Color color) override;
    void FillPolygon(std::span<const Vec2> points, Color color) override;

    /// Draws what is left, and returns the number of batches.
    int Finish();

private:
    /// Whether anything would show of a thing with these bounds in the target's pixels.
    bool Shows(const Rect& bounds, Color color) const;
    void AddPatch(const TextureCache::Patch& patch, const Rect& part, const Affine& toTarget, const Rect& area);
    /// Moves the mesh into the batch. Without a sheet it is plain colour.
    void Submit(const TextureCache::Sheet* sheet, Color color);
    void Flush();

    Gpu& _gpu;
    Affine _screenToTarget;
    Rect _target;

    Affine _toTarget;
    float _opacity = 1;
    std::optional<Rect> _clip;
    Masking _masking = Masking::None;
    Region _mask;

    Mesh _mesh;
    std::vector<SDL_Vertex> _batch;
    const TextureCache::Sheet* _sheet = nullptr;
    int _batchCount = 0;
};

}  // namespace vermel
