// CGFXSurfaceList: the frames of an animated picture (GIF), one picture per frame.
#pragma once
#include <memory>
#include <vector>

#include "platform/lienzo/gfx/superficie.h"

class CGFXSurfaceList {
public:
    // Appends every frame of the picture file (an animated GIF gives all its
    // frames, any other picture one), each a 32-bit picture of the whole
    // animation's size with its transparency. False, and nothing appended,
    // when the file is missing or unreadable.
    bool Add(const char* ruta);
    // The same; kept under the name the animated-picture screens call.
    bool AddGIF(const char* ruta) { return Add(ruta); }
    // Appends a copy of one picture (nothing for an empty one).
    bool Add(const CGFXSurface& superficie);

    int GetCount() const { return static_cast<int>(m_aFrames.size()); }
    // Frame i, or null outside 0..count-1.
    CGFXSurface* Get(int i);
    const CGFXSurface* Get(int i) const;
    CGFXSurface* operator[](int i) { return Get(i); }
    // Delay of frame i in milliseconds as the file gives it (0 when unknown).
    int GetDelay(int i) const;
    void Clear();

private:
    std::vector<std::unique_ptr<CGFXSurface>> m_aFrames;
    std::vector<int> m_aRetardos;  // ms, one per frame
};
