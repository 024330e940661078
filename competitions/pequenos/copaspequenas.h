// The Portuguese, Scottish, Dutch and Belgian national cups (ids 3007 to 3010) on the national cup:
// their entrant draw from the country's divisions (32 entrants; Scotland 16 from the round of 16),
// the first-round home rule, later rounds by coin toss, the final at a neutral ground, the queries
// that start at the first played round, names, pictures and season change.
#pragma once
#include <cstdint>

#include "competitions/copanacional.h"
#include "competitions/pequenos/reglaspequenas.h"

struct CDatosCopa {
    int32_t m_nId;
    const char* m_szEtiqueta;  // "CPORTUG" ...
    int m_nPais;
    int32_t m_nPrimera;
    int32_t m_nSegunda;
    int m_nEntrantes;          // 32; Scotland 16
    int m_nMinimoBombos;       // least clubs of the three pools for a valid draw
    int m_nPrimeraRonda;       // the first played round: 1; Scotland 2
    int32_t m_nAforoFinal;     // the final's neutral ground has more usable seats than this
    bool m_bLocalPorBombo;     // first-round home side by the pools (else a coin toss)
    const uint16_t* m_pPrimera;  // the divisions' fixed lists, zero-terminated
    const uint16_t* m_pSegunda;
    const char* const* m_ppNombre;
    const char* const* m_ppNombreCorto;
    const char* const* m_ppRondas;  // six round names
    CLimitesExtranjeros m_Limites;
    CDescriptorCompeticion m_Descriptor;
};

class CCopaPais : public CCopaNacional {
public:
    CCopaPais(const int32_t& id, const CDatosCopa& datos);

    const CDatosCopa& Datos() const { return m_datos; }
    // The entrant draw: the pools of the first division, the second division and (drawn here) the
    // country's other clubs, then the entrants by the pools' shares. False (an invalid draw) when
    // the second pool is empty, the pools hold too few clubs, or a pool runs out of clubs to take.
    bool ElegirParticipantes(const CBombo& primera, const CBombo& segunda, const CBombo& excluidos) override;
    void SortearPrimeraRonda(const CNXDate& fecha) override;

    // ---- What the national cup asks of a country ----
    const char* Etiqueta() const override { return m_datos.m_szEtiqueta; }
    const char* Prefijo() const override { return "CFRAN"; }
    int32_t IdPrimera() const override { return m_datos.m_nPrimera; }
    int32_t IdSegunda() const override { return m_datos.m_nSegunda; }
    int Pais() const override { return m_datos.m_nPais; }
    CNXDate FechaRondaBase(int ronda) const override;
    uint16_t EstadioFinal() const override { return 0; }
    const char* NombreRonda(int ronda) const override;
    const uint16_t* PrimeraDefecto() const override { return m_datos.m_pPrimera; }
    const uint16_t* SegundaDefecto() const override { return m_datos.m_pSegunda; }
    int PrimeraRonda() const override { return m_datos.m_nPrimeraRonda; }

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const CDescriptorCompeticion& GetDescriptor() const override { return m_datos.m_Descriptor; }
    const char* GetTextoNombre() override;
    const char* GetTextoNombreCorto() override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    int GetLimiteExtranjerosPlantilla() override { return m_datos.m_Limites.m_nPlantilla; }
    const char* GetTextoLimitePlantilla() override { return *m_datos.m_Limites.m_ppTextoPlantilla; }
    int GetLimiteExtranjerosAlineacion() override { return m_datos.m_Limites.m_nAlineacion; }
    const char* GetTextoLimiteAlineacion() override { return *m_datos.m_Limites.m_ppTextoAlineacion; }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

protected:
    // The pools take the clubs their admission test lets in.
    bool FiltraBombos() const override { return true; }
    const uint32_t* BitsRondas() const override;
    // Later rounds by a coin toss; the final at a neutral ground.
    void EmparejarRondaSorteada(int ronda, bool final) override;

    const CDatosCopa& m_datos;
};

// One cup class: its id, its data and a new cup of its kind.
template <int32_t Id>
class CCopaPequena : public CCopaPais {
public:
    static constexpr int32_t kId = Id;
    static const CDatosCopa kDatos;
    CCopaPequena() : CCopaPais(kId, kDatos) {}
    CCopaNacional* CrearVacia() const override;
};

template <>
const CDatosCopa CCopaPequena<3007>::kDatos;
template <>
const CDatosCopa CCopaPequena<3008>::kDatos;
template <>
const CDatosCopa CCopaPequena<3009>::kDatos;
template <>
const CDatosCopa CCopaPequena<3010>::kDatos;

using CCopaPortug = CCopaPequena<3007>;
using CCopaEscoci = CCopaPequena<3008>;
using CCopaHoland = CCopaPequena<3009>;
using CCopaBelgic = CCopaPequena<3010>;

extern template class CCopaPequena<3007>;
extern template class CCopaPequena<3008>;
extern template class CCopaPequena<3009>;
extern template class CCopaPequena<3010>;
