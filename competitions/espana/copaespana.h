// CCopaEspana: what the Spanish cups (the King's cup and the super cup) share as one-group
// competitions of Spain: the country's foreign-player limits (five in the squad, three in the
// line-up, players from outside the common market counting as foreign), no board objective text, and
// no count of a match's bookings (the cups ban by their own cards); the one group is named as the cup;
// the names and the descriptor from the cup's fixed data, the update file's number, the pictures and
// the results page.
#pragma once
#include <cstdint>

#include "competitions/competicionungrupo.h"
#include "competitions/descriptor.h"
#include "competitions/imagenescompeticion.h"

class CCopaEspana : public CCompeticionUnGrupo {
public:
    // What tells one Spanish cup from the other in its names and descriptor.
    struct CDatosCopaEspana {
        const char* const* m_ppNombre;  // the long and short name texts
        const char* const* m_ppNombreCorto;
        CDescriptorCompeticion m_Descriptor;
    };

    CCopaEspana(const int32_t& id, const CDatosCopaEspana& datos) : CCompeticionUnGrupo(id), m_datosCopa(datos) {}

    const CDescriptorCompeticion& GetDescriptor() const override { return m_datosCopa.m_Descriptor; }
    const char* GetTextoNombre() override { return *m_datosCopa.m_ppNombre; }
    const char* GetTextoNombreCorto() override { return *m_datosCopa.m_ppNombreCorto; }
    uint16_t SetNumeroFichero(uint16_t numero) override;
    CPaginaCompeticion* CrearPaginaPrincipal(int grupo) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }

    int GetLimiteExtranjerosPlantilla() override { return 5; }
    const char* GetTextoLimitePlantilla() override;
    int GetLimiteExtranjerosAlineacion() override { return 3; }
    const char* GetTextoLimiteAlineacion() override;
    const char* GetTextoNivelObjetivo(int) override { return nullptr; }
    bool EsPaisExtranjero(uint32_t pais) override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    void AlAmonestacionesPartido(CJugador*, int, int32_t) override {}

    uint16_t m_nNumeroFichero = 0;  // the update file's number

private:
    const CDatosCopaEspana& m_datosCopa;
};
