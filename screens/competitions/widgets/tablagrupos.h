// CTablaGrupos, the table of one group of a group stage, its title bar (CTituloGrupo) and the six-text
// control (CControlSeisTextos): how the pages with groups build and tear them down.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"

class CTituloGrupo : public CRORIridow {
public:
    static constexpr int kTextos = 5;

    CGFXStaticControl& Cabecera() { return m_cabecera; }
    CGFXStaticControl& Texto(int i) { return m_aTextos[(i % kTextos + kTextos) % kTextos]; }
    CGFXStaticControl& Pie() { return m_pie; }
    CGFXSurface& Imagen(int i) { return m_aImagenes[(i % kTextos + kTextos) % kTextos]; }

private:
    CGFXStaticControl m_cabecera;
    CGFXStaticControl m_aTextos[kTextos];
    CGFXStaticControl m_pie;
    CGFXSurface m_aImagenes[kTextos];
};

class CTablaGrupos : public CRORIridow {
public:
    CTablaGrupos() = default;
    // Deletes the owned object (through its virtual destructor) and clears the pointer.
    ~CTablaGrupos() override;

    // Closes the title bar, the text, the picture window and the owned object's window, then the table.
    void Close() override;
    // The group's name; the group screens give it (the table itself knows none).
    virtual const char* NombreGrupo() const { return ""; }

    // Hands the table an object made with new; the table deletes the one it held.
    void PonerObjeto(CRORIridow* objeto);
    CRORIridow* Objeto() const { return m_pObjeto; }

    CRORIridow& Fondo() { return m_fondo; }
    CGFXStaticControl& Texto() { return m_texto; }
    CTituloGrupo& Titulo() { return m_titulo; }
    void* Dato(int i) const { return m_apDatos[i & 1]; }
    void PonerDato(int i, void* dato) { m_apDatos[i & 1] = dato; }
    int32_t Valor() const { return m_nValor; }
    void PonerValor(int32_t valor) { m_nValor = valor; }
    CRORIridow& Grafico() { return m_grafico; }
    CGFXSurface& ImagenGrafico() { return m_imagenGrafico; }

private:
    CRORIridow m_fondo;
    CGFXStaticControl m_texto;
    CTituloGrupo m_titulo;
    CRORIridow* m_pObjeto = nullptr;  // owned
    void* m_apDatos[2] = {nullptr, nullptr};
    int32_t m_nValor = 1;
    CRORIridow m_grafico;
    CGFXSurface m_imagenGrafico;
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
