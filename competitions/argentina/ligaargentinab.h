// CLigaArgentinaB: the Argentine second division, two groups (I of 16 clubs, II of 18) each a double
// round robin on its own dates, their standings, the points-per-match table the promotion
// tournament seeds from, the four promoted-team slots, the saved record and the update file, and the
// board objectives, result values, statistics and per-player hooks of the division.
#pragma once
#include <cstdint>
#include <memory>

#include "competitions/argentina/reglasargentina.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/ligabase.h"

// One group of the second division: its teams, draw numbers, standings order and calendar, with
// the league base's storage, awards and counts; the division owns it and answers for it.
class CGrupoArgentinaB : public CLigaBase {
public:
    CGrupoArgentinaB();
    using CLigaBase::m_aAzar;
    using CLigaBase::m_aEquipos;
    using CLigaBase::m_aOrden;
    using CLigaBase::m_aPartidos;
    using CLigaBase::m_aReservado;
    using CLigaBase::m_nNumEquipos;
    using CLigaBase::m_nNumJornadas;
    using CLigaBase::m_nPorJornada;
    using CLigaBase::UsarTotales;

    CLista<CNXDate> m_aFechasJornada;  // one date per matchday
    uint16_t m_nResultado = 0;         // the group's final-result word

    // Copies the matchday dates onto every match record of their matchday.
    void SincronizarFechas();
    // The first matchday on the date; -1 when none is.
    int JornadaEnFecha(const CNXDate& fecha) const;

    bool CambioTemporada(int32_t, bool, void**) override { return true; }
    bool LeerActualizacion() override { return true; }
    const char* GetTextoNivel(int) override { return nullptr; }
    bool ObjetivoAceptable(uint32_t) override { return false; }

protected:
    const char* EtiquetaBase() const override { return "LIGAARG_1B"; }
};

class CLigaArgentinaB : public CConReglasArgentina<CCompeticion> {
public:
    static constexpr int32_t kId = 1015;
    static constexpr char kEtiqueta[] = "LIGAARG_1B";
    static constexpr int kGrupos = 2;
    static constexpr int kEquiposGrupoI = 16;
    static constexpr int kEquiposGrupoII = 18;
    static const uint16_t kParejasI[8][2];
    static const uint16_t kParejasII[9][2];
    static const CNXDate kFechasI[30];
    static const CNXDate kFechasII[34];

    CLigaArgentinaB();
    ~CLigaArgentinaB() override;

    // ---- Set-up ----
    void Reiniciar(uint16_t numeroFichero);
    bool PrepararGrupos(int a, int b, const uint16_t* equiposA, const uint16_t* equiposB);
    bool LiberarDatos(bool liberar);
    bool EstaPreparada() const { return m_bPreparada; }
    CGrupoArgentinaB* Grupo(int g) { return g >= 0 && g < kGrupos ? m_apGrupos[g].get() : nullptr; }

    // ---- Groups ----
    void ClasificacionGrupo(CListaIdsEquipo& orden, int jornada, int grupo);
    CNXDate GetFechaGrupo(int grupo, int jornada);
    int UltimaJornadaJugada(int grupo);
    int JornadaDeFecha(int grupo, const CNXDate& fecha);
    int PuntosEnGrupo(int grupo, uint32_t equipo, int jornada);
    void TablaPromedios();
    int PosicionPorPromedio(uint32_t equipo) const;
    uint16_t EquipoPorPromedio(int i) const;
    float ValorPromedio(int i) const { return i >= 0 && i < m_nPromedios ? m_aPromedios[i].valor : 0.0f; }
    uint16_t EquipoGrupoI(int p);
    uint16_t EquipoGrupoII(int p);
    void SetAscendidos(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
    const uint16_t* GetAscendidosEn() const { return m_anAscendidos; }
    void IntercambiarEquipos(const uint16_t salen[4], const uint16_t entran[4]);
    int GrupoDeEquipo(uint32_t equipo);
    bool TemporadaTerminadaEn(const CNXDate& fecha);

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    char* GetNombre(char* buffer, int tam) override;
    char* GetNombreCorto(char* buffer, int tam) override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    char* DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    uint16_t SetNumeroFichero(uint16_t numero) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    // One pass over each group's matchday of the date.
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_ENTRANTES
    int GetNumGrupos() override { return kGrupos; }
    int GetNumEquiposGrupo(int grupo) override;
    uint16_t GetEquipoGrupo(int grupo, int indice) override;
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override;
    int GetGrupoDeEquipo(uint32_t equipo) override;
    KLB_RESPUESTAS_FECHAS
    int GetPosicion(uint32_t equipo) override;
    int GetPosicionEnJornada(uint32_t equipo, int jornada) override;
    void GetAscendidos(CListaIdsEquipo& lista) override;
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    KLB_RESPUESTAS_DIA
    bool TieneJornadas(int grupo) override;
    int GetNumJornadas(int grupo) override;
    KLB_RESPUESTAS_JORNADAS
    int GetJornadaDeFecha(int grupo, const CNXDate& fecha) override;
    bool JornadaJugada(int grupo, int jornada) override;
    bool EsLiga(int) override { return true; }
    // The matchday and standings pages of group 0 or 1 (other values clamped); the end-of-season
    // page only once the season is over.
    CPaginaCompeticion* CrearPaginaPrincipal(int grupo) override;
    CPaginaBase* CrearPaginaClasificacion(int grupo) override;
    CPaginaBase* CrearPaginaFinTemporada(int grupo) override;
    // The first division's trophy, calendar and results pictures; the generic champion background.
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(kId); }
    static int GrupoPagina(int grupo) { return grupo < 0 ? 0 : (grupo >= kGrupos ? kGrupos - 1 : grupo); }

    // ---- Statistics and objectives ----
    int GetNivelPorPorcentaje(int porcentaje) override;
    const char* GetTextoNivelObjetivo(int nivel) override;
    int GetNivelObjetivo(uint32_t equipo) override;
    bool ObjetivoCumplido(uint32_t equipo) override;
    bool ObjetivoFallado(uint32_t equipo) override;
    // The board's second test: the objective still within reach.
    bool ObjetivoAceptable(uint32_t equipo);
    int ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo) override;
    int GetExpectativa(uint32_t equipo, int tipo) override;
    uint16_t GetEquipoDelMes(int grupo, int mes, int ano) override;
    uint16_t GetJugadorDelMesEquipo(int grupo, uint32_t equipo, int mes, int ano) override;
    uint16_t GetJugadorTemporadaEquipo(int grupo, uint32_t equipo) override;
    uint16_t GetMejorGoleador(int grupo, int& cuenta) override;
    uint16_t GetMejorPortero(int grupo, int& valor) override;
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;

    // The result value tables (win, draw, loss seen from the team) of a home or an away side.
    static int ValorDeResultado(bool local, int nivelLocal, int nivelVisitante, int resultado);

protected:
    // A club's six match figures are its group's.
    int Estadistica(uint32_t equipo, int tipo) override;

private:
    void CerrarTemporada(const CNXDate& fecha);
    bool GenerarCalendarios();
    // The saved record's fields, for both directions (CEscrituraCompeticion, CLecturaCompeticion).
    template <class Paso>
    void CamposRegistro(Paso r);

    std::unique_ptr<CGrupoArgentinaB> m_apGrupos[kGrupos];
    uint16_t m_nArchivo = 0;
    uint16_t m_anAscendidos[4] = {};
    bool m_bPreparada = false;
    uint8_t m_nReservado = 0;
    uint16_t m_nUltimoLocal = 0, m_nUltimoVisitante = 0, m_nUltimaJornada = 0xFFFF;
    struct CPromedioB {
        uint16_t equipo = 0;
        float valor = 0.0f;
    };
    CPromedioB m_aPromedios[kEquiposGrupoI + kEquiposGrupoII];
    int m_nPromedios = 0;
};
