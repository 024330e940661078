// CClipEmpleado, a staff member's clip playing in the place of his still picture: the staff
// screen's photo boxes and the figure of the dialog through which he speaks both play one.
#pragma once

#include "platform/lienzo/gfx/animacion2d.h"
#include "platform/lienzo/gfx/superficie.h"

class CClipEmpleado {
public:
    // What a step of the clip asks of the picture that shows it.
    enum class EPaso {
        kQuieto,     // no clip plays
        kIgual,      // the clip plays on, on the same frame
        kFotograma,  // the clip plays on, on another frame: repaint
        kFin,        // the clip has just ended: repaint with the still picture
    };

    // Starts a clip (and its mask, or none) from its first frame; an empty clip or null plays none.
    void Empezar(const CGFX2DAnimation* clip, const CGFX2DAnimation* alfa)
    {
        m_pClip = clip && !clip->IsEmpty() ? clip : nullptr;
        m_pAlfa = m_pClip ? alfa : nullptr;
        m_nTiempo_ms = 0;
    }
    // Moves the clip on by `ms`; at its end it stops.
    EPaso Avanzar(int ms)
    {
        if (!m_pClip)
            return EPaso::kQuieto;
        const int antes = m_pClip->FrameEn(m_nTiempo_ms);
        m_nTiempo_ms += ms;
        if (m_nTiempo_ms >= m_pClip->GetDuracion()) {
            Empezar(nullptr, nullptr);
            return EPaso::kFin;
        }
        return m_pClip->FrameEn(m_nTiempo_ms) != antes ? EPaso::kFotograma : EPaso::kIgual;
    }
    // The frame to show now and its mask (null without one); null while no clip plays or where the
    // clip has no frame.
    const CGFXSurface* Fotograma(const CGFXSurface*& mascara) const
    {
        mascara = nullptr;
        if (!m_pClip)
            return nullptr;
        const int frame = m_pClip->FrameEn(m_nTiempo_ms);
        const CGFXSurface* f = m_pClip->GetFrame(frame);
        if (f && m_pAlfa)
            mascara = m_pAlfa->GetFrame(frame);
        return f;
    }
    const CGFX2DAnimation* Clip() const { return m_pClip; }
    int Tiempo() const { return m_nTiempo_ms; }

private:
    const CGFX2DAnimation* m_pClip = nullptr;
    const CGFX2DAnimation* m_pAlfa = nullptr;
    int m_nTiempo_ms = 0;  // since the clip started
};
