// An animation of pictures: the frames of an animated picture file, each shown for its own time,
// played once from a start time kept by the caller.
#pragma once
#include <vector>

#include "platform/lienzo/gfx/listasuperficies.h"

class CGFXSurface;

class CGFX2DAnimation {
public:
    // A frame whose file gives no time shows this long.
    static constexpr int kRetardoSinDato_ms = 100;

    // Loads every frame of the file (an animated GIF; any other picture is one frame) with its
    // time. False, and the animation left empty, when the file is missing or unreadable.
    bool Create(const char* ruta);
    // Releases the frames; the object stays usable and can be loaded again.
    void Destroy();
    bool IsEmpty() const { return m_Frames.GetCount() == 0; }

    int GetNumFrames() const { return m_Frames.GetCount(); }
    // The time from the first frame's start to the last frame's end, in ms (0 when empty).
    int GetDuracion() const { return m_aFin_ms.empty() ? 0 : m_aFin_ms.back(); }
    // The frame shown `t_ms` after the start: the first before 0, the last from the end on;
    // -1 when empty.
    int FrameEn(int t_ms) const;
    // Frame i, or null outside 0..count-1.
    const CGFXSurface* GetFrame(int i) const { return m_Frames.Get(i); }
    // The picture shown `t_ms` after the start, or null when empty.
    const CGFXSurface* FrameEnTiempo(int t_ms) const { return GetFrame(FrameEn(t_ms)); }

private:
    CGFXSurfaceList m_Frames;
    std::vector<int> m_aFin_ms;  // when each frame ends, from the start
};
