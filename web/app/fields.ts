// The fixed columns of an assembly line, as the desktop's editor shows them:
// where Tab goes, where the guides stand, which columns each field holds.

// Field starts (columns from 1) that Tab and Shift+Tab move between.
export const FIELD_STARTS = [1, 7, 11, 15, 16, 20];
// The columns after which a guide stands.
export const GUIDE_COLUMNS = [4, 6, 9, 10, 14, 15, 16, 19, 64];
// The listing header's names of the first 19 columns.
export const FIELD_PATTERN = 'LLLLBBOOOBAAAASNBBB';

export type FieldName = 'label' | 'operation' | 'address' | 'sign' | 'number' | 'remarks';

// The coloured fields: first and last column (from 1), and the name.
export const COLOURED_FIELDS: [number, number, FieldName][] = [
  [1, 4, 'label'], [7, 9, 'operation'], [11, 14, 'address'], [15, 15, 'sign'], [16, 16, 'number'], [20, 64, 'remarks'],
];

// The field start after column (from 1); 0 past the last.
export function nextFieldStart(column: number): number {
  return FIELD_STARTS.find((start) => start > column) ?? 0;
}

// The field start before column; 1 at the first.
export function previousFieldStart(column: number): number {
  return [...FIELD_STARTS].reverse().find((start) => start < column) ?? 1;
}
