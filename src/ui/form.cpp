/*
 * Walks a one-based field number through the form, using the field editor's exit code as the step
 * to the next field. Callbacks can hold the user in a field, refuse the ending or draw another
 * page.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/dialogs.h"
#include "ui/field_editor.h"
#include "ui/help_topics.h"

FormEnd RunForm(Ui& ui, const std::vector<FormField>& fields, const FormOptions& options) {
  const int last = static_cast<int>(fields.size());
  int shown = fields.empty() ? 0 : fields.front().page;
  for (int f = 1;;) {
    if (f > last) {
      if (!options.confirm || options.confirm()) return FormEnd::kDone;
      f = options.again;
      continue;
    }
    const FormField& field = fields[static_cast<size_t>(f - 1)];
    if (field.page != shown && options.showPage) {
      shown = field.page;
      options.showPage(shown);
    }
    int move = kFieldDown;
    const std::string left =
        EditField(ui, *field.text, field.row, field.col, field.width, move, field.helpTopic, {.number = field.number});
    if (field.trimmed) *field.text = left;
    // This runs before Esc is handled, so a check that returns false keeps the user here even
    // then.
    if (field.check && !field.check(*field.text, move)) continue;
    if (move == kFieldEscape) {
      if (options.escape && options.escape()) return FormEnd::kEscaped;
      f = 1;
    } else {
      // Up on field 1 gives 0, raised to 1; Down on the last gives last + 1, which triggers the
      // confirmation.
      f = std::max(1, f + move);
    }
  }
}

bool DataCorrect(Ui& ui, int row, int col, bool secondLine) {
  const char* const question = "Is Data Correct?";
  int answer = 1;
  Verify(ui, row, col, secondLine ? "" : question, secondLine ? question : "", answer, topic::kConfirm);
  return answer == 1;
}
