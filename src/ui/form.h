// A screen of input fields that the field editor's moves go through: Down
// or Enter on to the next field, Up back to the one before (never above the
// first), Esc (the field restored) back to the first. Moving on from the
// last field ends the fields: the form's confirmation is asked then, or the
// form ends there.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/ui.h"

struct FormField {
  int row, col, width;
  std::string* text;  // the value, edited in place
  int helpTopic;
  // Takes the value as the field was left (`move` as the field editor
  // reports it); false sends the user back into the same field. It may
  // change the text (clear it, put an earlier value back).
  std::function<bool(std::string& text, int move)> check = {};
  // The value keeps the text with its trailing blanks cut, as the field
  // editor returns it, rather than the field's whole width.
  bool trimmed = false;
  // A number: typing into it while it shows its value replaces the value.
  bool number = false;
  // The page of the screen the field stands on, for a form of more than one.
  int page = 0;
};

struct FormOptions {
  // Asked on moving on from the last field: true ends the form, false goes
  // back to field `again`. Without it the form ends there.
  std::function<bool()> confirm = {};
  int again = 1;
  // Asked on Esc: true ends the form at once, false goes to the first field.
  // Without it, Esc goes to the first field.
  std::function<bool()> escape = {};
  // Draws a page of a form of more than one, before a field of a page
  // other than the one shown is edited. The first page is drawn by the
  // caller before the form runs.
  std::function<void(int page)> showPage = {};
};

enum class FormEnd { kDone, kEscaped };

// Runs the fields from the first, each as the field editor edits it, until
// the form ends.
FormEnd RunForm(Ui& ui, const std::vector<FormField>& fields, const FormOptions& options = {});

// The forms' confirmation: "Is Data Correct?" with YES first, on the first
// line of the question at (row, col), or on its second under an empty one.
bool DataCorrect(Ui& ui, int row, int col, bool secondLine);
