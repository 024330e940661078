// CFranceBase: the league base of the French divisions: the tag of the saved part, the pictures and the
// colours over the league base with deciders, each division's names, record tag, update-file prefix
// and position texts from its fixed data, and the step both divisions take alike: the day's play
// before the division settles its season.
#pragma once
#include <cstdint>

#include "competitions/ligadesempates.h"

class CFranceBase : public CLigaDesempates {
public:
    // What tells one French division from the other in its names and files.
    struct CDatosFrancia {
        const char* m_szEtiqueta;            // the record's tag
        const char* m_szPrefijo;             // the update file's prefix
        const char* const* m_ppNombre;       // the long and short name texts
        const char* const* m_ppNombreCorto;
        int m_nUltimaPosicion;               // the last position with a text of its own
    };

    CFranceBase(const int32_t& id, const CDatosFrancia& datos);
    ~CFranceBase() override;

    const char* GetTextoNombre() override { return *m_datosFrancia.m_ppNombre; }
    const char* GetTextoNombreCorto() override { return *m_datosFrancia.m_ppNombreCorto; }
    // The text of a 0-based position, clamped to the division's positions.
    const char* GetTextoNivel(int nivel) override;

    // The division's descriptor and pictures: its league entry and the table's entry for its id.
    const CDescriptorCompeticion& GetDescriptor() const override;
    const CImagenesCompeticion* Imagenes() const override;
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

    // The day: the calendar's matches, then the division's season-end steps (DecidirFinTemporada).
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;

protected:
    const char* EtiquetaBase() const override { return "FRANCEBASE"; }
    const char* Etiqueta() const override { return m_datosFrancia.m_szEtiqueta; }
    const char* Prefijo() const override { return m_datosFrancia.m_szPrefijo; }
    CFranceBase* CrearVacia() const override = 0;

    // The season-end steps of the day, after its matches; true when one played a match.
    virtual bool DecidirFinTemporada(const CNXDate& fecha, bool preparar) = 0;

private:
    const CDatosFrancia& m_datosFrancia;
};
