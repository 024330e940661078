// CCopaEspana: what the Spanish cups (the King's cup and the super cup) share as one-group
// competitions of Spain: the country's foreign-player limits (five in the squad, three in the
// line-up, players from outside the common market counting as foreign), no board objective text, and
// no count of a match's bookings (the cups ban by their own cards); the one group is named as the cup;
// the names, the descriptor and the colours from the cup's fixed data, the pictures and the player
// states its bookings, sendings-off and injuries leave.
#pragma once
#include <cstdint>

#include "competitions/competicionungrupo.h"
#include "competitions/descriptor.h"
#include "competitions/esquemacolores.h"
#include "competitions/imagenescompeticion.h"

class CCopaEspana : public CCompeticionUnGrupo {
public:
    // What tells one Spanish cup from the other in its names and descriptor.
    struct CDatosCopaEspana {
        const char* const* m_ppNombre;  // the long and short name texts
        const char* const* m_ppNombreCorto;
        CDescriptorCompeticion m_Descriptor;
        int32_t m_anOtrasLesion[4];   // the competitions in which an injury here also counts
        bool m_bLesionSoloEnJuego;    // ... only those the game holds
        const CEsquemaColores& (*m_pfnEsquema)();  // the screens' colours
    };

    CCopaEspana(const int32_t& id, const CDatosCopaEspana& datos) : CCompeticionUnGrupo(id), m_datosCopa(datos) {}

    const CDescriptorCompeticion& GetDescriptor() const override { return m_datosCopa.m_Descriptor; }
    const char* GetTextoNombre() override { return *m_datosCopa.m_ppNombre; }
    const char* GetTextoNombreCorto() override { return *m_datosCopa.m_ppNombreCorto; }
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override { return esquema = m_datosCopa.m_pfnEsquema(); }

    int GetLimiteExtranjerosPlantilla() override { return 5; }
    const char* GetTextoLimitePlantilla() override;
    // A booking (state 6, value 1) and a sending-off (state 7, value 2) count here; an injury (state
    // 2) counts here with value 2 and in the other competitions with value 1.
    void AlAmonestar(CJugador* pJugador) override;
    void AlExpulsar(CJugador* pJugador) override;
    void AlLesionar(CJugador* pJugador) override;

    using CCompeticionUnGrupo::m_nNumeroFichero;

protected:
    // The id the player states record under: the competition being played, else this cup.
    uint32_t IdActual() const;

private:
    const CDatosCopaEspana& m_datosCopa;
};
