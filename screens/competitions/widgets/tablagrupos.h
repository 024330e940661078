// The group widgets of the pages with a group stage: the table of one group (CTablaGrupos) with its title
// bar (CTituloGrupo) and rows (CFilaGrupo), the box of one group match (CCajaPartidoGrupo), and the
// six-text control (CControlSeisTextos).
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"

class CClasificacion;
class CPartido;
class CTablaGrupos;

// One row of a group table, as the page computed it.
struct CDatosFilaGrupo {
    uint16_t equipo = 0;
    int16_t puntos = 0;
    uint16_t jugados = 0, ganados = 0, empatados = 0, perdidos = 0;
    uint16_t golesFavor = 0, golesContra = 0;
};

// A club's row from a computed table (its played matches).
CDatosFilaGrupo DatosFilaGrupo(const CClasificacion& tabla, uint16_t equipo);

// The title bar of a group table: the group's name (asked of the table it belongs to) and the heads of
// the seven number columns.
class CTituloGrupo : public CRORIridow {
public:
    static constexpr int kCabeceras = 7;
    static constexpr int kImagenes = 5;

    // Creates the bar and its heads; the group number is kept and no table is set yet.
    bool Crear(CRORIridow* padre, const CRectangulo& rc, int grupo);
    void PonerTabla(CTablaGrupos* tabla) { m_pTabla = tabla; }
    CTablaGrupos* Tabla() const { return m_pTabla; }
    // Without a table nothing is drawn; with one, its name of the group number.
    void PaintWindow(CGFXDrawContext& dc) override;
    void Close() override;

    CGFXStaticControl& Cabecera(int i) { return m_aCabeceras[(i % kCabeceras + kCabeceras) % kCabeceras]; }
    const CGFXSurface& Imagen(int i) const { return m_aImagenes[(i % kImagenes + kImagenes) % kImagenes]; }

    // The group shown; a page that shows another group in the same table sets it and repaints the bar.
    int m_nGrupo = 0;

private:
    CGFXStaticControl m_aCabeceras[kCabeceras];
    CGFXSurface m_aImagenes[kImagenes];
    CTablaGrupos* m_pTabla = nullptr;
};

// A row of the table: the club's mini flag, its place, short name and seven numbers.
class CFilaGrupo : public CGFXControl {
public:
    // Keeps both, loads the flag of the club's country and repaints.
    void PonerDatos(uint16_t posicion, const CDatosFilaGrupo& datos);
    // The row under the pointer comes to the front, so that the rows' overlap does not cut it.
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    uint16_t Posicion() const { return m_nPosicion; }
    const CDatosFilaGrupo& Datos() const { return m_datos; }
    const CGFXSurface& Bandera() const { return m_bandera; }

    static constexpr uint32_t kColorHumano = 0x031E85;  // (3, 30, 133)
    static constexpr uint32_t kColorOtro = 0x3C3C64;    // (60, 60, 100)

private:
    CGFXSurface m_bandera;
    uint16_t m_nPosicion = 0;
    CDatosFilaGrupo m_datos;
};

// The table of one group, 240 x 83: the title bar, n rows and the leader's crest over its top-left
// corner (a window of the table's parent). The object is the table window itself.
class CTablaGrupos : public CRORIridow {
public:
    static constexpr int kAncho = 240, kAlto = 83;

    CTablaGrupos() = default;
    ~CTablaGrupos() override;
    CTablaGrupos(const CTablaGrupos&) = delete;
    CTablaGrupos& operator=(const CTablaGrupos&) = delete;

    // The table at (x, y) with its title bar and `filas` rows spread over 56 pixels; false when the
    // table or its bar cannot be made.
    bool Crear(CRORIridow* padre, int x, int y, int grupo, int filas);
    // Row i shows place i + 1 and the record; row 0 also puts the club's crest on the corner. A row the
    // table does not have is ignored.
    void PonerFila(int i, const CDatosFilaGrupo& datos);
    // The group's title: "GROUP" and the letter (A for 0); a derived table names its groups otherwise.
    virtual void NombreGrupo(char* buffer, int tam, int grupo);
    // Closes the crest and the table with its children and frees the rows; the table can be made again.
    void Close() override;

    CTituloGrupo& Titulo() { return m_titulo; }
    CRORIridow& Escudo() { return m_escudo; }
    int NumFilas() const { return m_nFilas; }
    CFilaGrupo& Fila(int i) { return m_pFilas[i]; }
    int Grupo() const { return m_nGrupo; }

private:
    CRORIridow m_escudo;
    CTituloGrupo m_titulo;
    CFilaGrupo* m_pFilas = nullptr;  // owned, m_nFilas of them
    int m_nFilas = 0;
    int m_nGrupo = 0;
};

// One match of a group, 143 x 46: badge, short name and goals of the home club above, of the away club
// below. The goals are shown whether the match is played or not (0 and 0 before).
class CCajaPartidoGrupo : public CGFXControl {
public:
    bool Crear(CRORIridow* padre, const CPunto& pos, int marca = 0);
    void PonerPartido(const CPartido& partido);
    // Closes the two badges, then the box with its texts.
    void Close() override;

    CRORIridow& Escudo(int lado) { return m_aEscudos[lado & 1]; }
    CGFXStaticControl& Nombre(int lado) { return m_aNombres[lado & 1]; }
    CGFXStaticControl& Goles(int lado) { return m_aGoles[lado & 1]; }
    uint16_t Equipo(int lado) const { return m_anEquipos[lado & 1]; }

private:
    CRORIridow m_aEscudos[2];
    CGFXStaticControl m_aNombres[2];
    CGFXStaticControl m_aGoles[2];
    uint16_t m_anEquipos[2] = {};
    uint8_t m_anGoles[2] = {};
    int m_nMarca = 0;
};

class CControlSeisTextos : public CGFXControl {
public:
    static constexpr int kTextos = 6;

    CControlSeisTextos() = default;
    // Closes the first two texts, then the members go.
    ~CControlSeisTextos() override;
    // Closes the first two texts and then the control (with the rest of its children).
    void Close() override;

    CGFXStaticControl& Texto(int i) { return m_aTextos[(i % kTextos + kTextos) % kTextos]; }

private:
    CGFXStaticControl m_aTextos[kTextos];
};
