// The one-match cups played once a season between two title holders: the French super cup (4003),
// the Italian super cup (4002) and the Intercontinental cup (6001). One class holds what they share;
// each member gives its constants and how its two finalists are found at the season change.
#pragma once
#include <cstdint>

#include "competitions/competicionungrupo.h"
#include "competitions/imagenescompeticion.h"
#include "core/fecha.h"
#include "core/partido.h"

// What tells the members apart.
struct CDatosPartidoUnico {
    int32_t m_nId;
    const char* m_szEtiqueta;  // five letters, saved with the byte 0x1A after them
    const char* m_szPrefijo;   // of the update file
    CDescriptorCompeticion m_Descriptor;
    int m_nDia, m_nMes, m_nAno;  // the match date of the season 2000/01
    uint16_t m_nDefectoPrimero, m_nDefectoSegundo;
    bool m_bCopaPrimero;       // the first stored team is the cup team (the league champion second)
    uint16_t m_nEstadio;       // fixed venue; 0 the home team's ground
    int32_t m_nInteres;        // interest value of the attendance
    int32_t m_nPrecio;         // ticket price set before the match; 0 keeps the computed one
    bool m_bSinIda;            // the first-leg goal bytes are set to "none"
    bool m_bRegla7;            // the match's first rule word is set to 7
    const char* const* m_pNombre;
    const char* const* m_pNombreCorto;
    const char* const* m_pNivel1;      // text of level 1 (level 0: the title)
    bool m_bTextoRondaSiempre;         // the final's text on every date
    bool m_bExtranjerosComunitarios;   // a nationality outside the Union counts as foreign
    bool m_bOtroIndiceEsCopa;          // an index past 1 answers the cup team (else 0)
    bool m_bInternacional;
    bool m_bParticipanteSinPartido;    // the finalists count as entrants with no match record
    uint32_t m_nAvisoSubcampeon;       // notice to the runner-up's club after the match; 0 none
    CImagenesCompeticion m_Imagenes;   // no draw picture
    uint32_t m_anColores[14];
};

class CCopaPartidoUnico : public CCompeticionUnGrupo {
public:
    explicit CCopaPartidoUnico(const CDatosPartidoUnico& datos);
    ~CCopaPartidoUnico() override;

    // The file number, the class's default teams, a new match record and the default date.
    void Reiniciar(uint16_t numeroFichero);
    // A new match record between the league champion (at home) and the cup team; the old one is
    // released.
    void CrearPartido();
    void LiberarPartido();
    CPartido* GetPartido() { return m_pPartido; }
    const CDatosPartidoUnico& Datos() const { return m_Datos; }
    uint16_t GetCampeonLiga() const { return m_Datos.m_bCopaPrimero ? m_nSegundo : m_nPrimero; }
    uint16_t GetEquipoCopa() const { return m_Datos.m_bCopaPrimero ? m_nPrimero : m_nSegundo; }
    // Sets the two finalists in the member's storage order.
    void PonerFinalistas(uint16_t campeonLiga, uint16_t equipoCopa);

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    char* DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    KLB_RESPUESTAS_ENTRANTES
    bool EsCopaInternacional() override;
    KLB_RESPUESTAS_FECHAS
    const char* GetTextoLimitePlantilla() override;
    const char* GetTextoLimiteAlineacion() override;
    bool EsPaisExtranjero(uint32_t pais) override;
    KLB_RESPUESTAS_DIA
    KLB_RESPUESTAS_SANCIONES
    const CImagenesCompeticion* Imagenes() const override { return &m_Datos.m_Imagenes; }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

    using CCompeticionUnGrupo::m_nCampeon;
    using CCompeticionUnGrupo::m_nNumeroFichero;
    using CCompeticionUnGrupo::m_nSubcampeon;
    CNXDate m_Fecha;

protected:
    // The collect pass: the two finalists of the next edition (league champion, cup team); false
    // when they cannot be known.
    virtual bool BuscarFinalistas(uint16_t& campeonLiga, uint16_t& equipoCopa) = 0;
    // The install pass's new edition, before its date is set: the two finalists and a new match;
    // no champion yet.
    virtual void EmpezarEdicion(uint16_t campeonLiga, uint16_t equipoCopa);

    const CDatosPartidoUnico& m_Datos;
    uint16_t m_nPrimero = 0;  // first stored team
    uint16_t m_nSegundo = 0;  // second stored team
    CPartido* m_pPartido = nullptr;

private:
    int Estadistica(uint32_t equipo, int tipo) override;
    uint32_t IdActual() const;
};

// The French super cup: the first division's champion against the cup winner, at stadium 502.
class CSupercopaFrancia : public CCopaPartidoUnico {
public:
    static constexpr int32_t kId = 4003;
    static const CDatosPartidoUnico kDatos;
    CSupercopaFrancia() : CCopaPartidoUnico(kDatos) {}

protected:
    bool BuscarFinalistas(uint16_t& campeonLiga, uint16_t& equipoCopa) override;
};

// The Italian super cup: Serie A's champion at home against the Coppa Italia winner.
class CSupercopaItalia : public CCopaPartidoUnico {
public:
    static constexpr int32_t kId = 4002;
    static const CDatosPartidoUnico kDatos;
    CSupercopaItalia() : CCopaPartidoUnico(kDatos) {}

protected:
    bool BuscarFinalistas(uint16_t& campeonLiga, uint16_t& equipoCopa) override;
};

// The Intercontinental cup: the champions' cup winner against the South American champion, at
// stadium 9900; a finalist who is not known is drawn from a fixed list of existing clubs (none
// when no club of the list exists: the other side wins by walkover).
class CCopaIntercontinental : public CCopaPartidoUnico {
public:
    static constexpr int32_t kId = 6001;
    static constexpr uint32_t kAvisoSubcampeon = 1188;
    static const CDatosPartidoUnico kDatos;
    static const uint16_t kEuropeos[10];
    static const uint16_t kSudamericanos[23];
    CCopaIntercontinental() : CCopaPartidoUnico(kDatos) {}

    // A club of the list that exists, drawn at random; 0 when none of them exists.
    static uint16_t SortearExistente(const uint16_t* lista, int n);

protected:
    bool BuscarFinalistas(uint16_t& campeonLiga, uint16_t& equipoCopa) override;
};

// The cup team of a super cup: the cup winner, or the cup runner-up when the winner also won the
// league.
uint16_t EquipoCopaSupercopa(uint16_t campeonLiga, uint16_t campeonCopa, uint16_t subcampeonCopa);
