#include "QVButtonWidget.h"

QVButtonWidget::QVButtonWidget(juce::ActionListener& listener) : QVHoverHelp(listener, juce::String()) {}
