// The animation of pictures: frames and their times from the file, the frame due at a time.
#include "platform/lienzo/gfx/animacion2d.h"

#include <algorithm>

bool CGFX2DAnimation::Create(const char* ruta)
{
    Destroy();
    if (!ruta || !m_Frames.Add(ruta))
        return false;
    int fin = 0;
    for (int i = 0; i < m_Frames.GetCount(); ++i) {
        const int retardo = m_Frames.GetDelay(i);
        fin += retardo > 0 ? retardo : kRetardoSinDato_ms;
        m_aFin_ms.push_back(fin);
    }
    return true;
}

void CGFX2DAnimation::Destroy()
{
    m_Frames.Clear();
    m_aFin_ms.clear();
}

int CGFX2DAnimation::FrameEn(int t_ms) const
{
    if (m_aFin_ms.empty())
        return -1;
    if (t_ms < 0)
        return 0;
    // The first frame that has not ended by t.
    const auto it = std::upper_bound(m_aFin_ms.begin(), m_aFin_ms.end(), t_ms);
    return it == m_aFin_ms.end() ? static_cast<int>(m_aFin_ms.size()) - 1
                                 : static_cast<int>(it - m_aFin_ms.begin());
}
