/*
 * Describes a unit's controls to whatever builds from them. Opens and closeBox nest controls in
 * boxes. Each add call passes a label and the address of the unit's value, and sliders and entries
 * also carry an initial value, a range and a step. UI fixes the value type to double, the type
 * that MapUI and dspBase use.
 */
#pragma once

// Only a pointer to a pointer is passed, so an incomplete type is enough.
struct Soundfile;

// Control-building interface that a DSP unit describes its controls to.
template <typename REAL> struct UIReal
{
    virtual ~UIReal() = default;

    virtual void openTabBox(const char* label) = 0;
    virtual void openHorizontalBox(const char* label) = 0;
    virtual void openVerticalBox(const char* label) = 0;
    virtual void closeBox() = 0;

    virtual void addButton(const char* label, REAL* zone) = 0;
    virtual void addCheckButton(const char* label, REAL* zone) = 0;
    virtual void addVerticalSlider(const char* label, REAL* zone, REAL init, REAL min, REAL max,
                                   REAL step) = 0;
    virtual void addHorizontalSlider(const char* label, REAL* zone, REAL init, REAL min, REAL max,
                                     REAL step) = 0;
    virtual void addNumEntry(const char* label, REAL* zone, REAL init, REAL min, REAL max, REAL step) = 0;

    virtual void addHorizontalBargraph(const char* label, REAL* zone, REAL min, REAL max) = 0;
    virtual void addVerticalBargraph(const char* label, REAL* zone, REAL min, REAL max) = 0;

    virtual void addSoundfile(const char* label, const char* filename, Soundfile** soundfile) = 0;

    // Attaches a key and value to one control's value address.
    virtual void declare(REAL* zone, const char* key, const char* value) = 0;
};

// MapUI overrides these methods with double* zones.
struct UI : public UIReal<double>
{
    ~UI() override = default;
};
