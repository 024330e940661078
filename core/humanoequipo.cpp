// CHumanoEquipo: release of the club office and its neutral answers.
#include "core/humanoequipo.h"

#include "core/entrenamiento.h"
#include "platform/lienzo/flujo.h"

CHumanoEquipo::~CHumanoEquipo()
{
    delete m_pEntrenamiento;
}

const CNXDate& CHumanoEquipo::GetFechaSemana(int /*i*/) const
{
    static const CNXDate kNunca;
    return kNunca;
}

void CHumanoEquipo::EscribirOnline(CNXOutputStream& f) const
{
    f.WriteOrThrow(m_nIndiceManager);
    f.WriteOrThrow(m_nObjetivosFallados);
}

void CHumanoEquipo::LeerOnline(uint32_t /*equipo*/, CNXInputStream& f)
{
    uint32_t indice = 0;
    uint8_t fallados = 0;
    f.ReadOrThrow(indice);
    f.ReadOrThrow(fallados);
    m_nIndiceManager = indice;
    m_nObjetivosFallados = fallados;
    m_nDiaAlMando = kAlMandoDesconocido;  // the form does not hold it
}
