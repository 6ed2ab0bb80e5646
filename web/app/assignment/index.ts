// Assignments: one link or file from teacher to student (docs/assignment.md).
export {
  ASSIGNMENT_FORMAT, FILE_EXTENSION, FRAGMENT_PREFIX, LIMITS,
  type Assignment, type AssignmentFile, type CasesCheck, type OpenOptions, type Opened, type Origin,
  type Refusal, type RefusalKind,
} from './format';
export { assignmentFileText, assignmentFragment, assignmentJson, isAssignmentFileName, openAssignmentFile,
  openAssignmentFragment } from './codec';
export { validAssignment } from './validate';
export { inflateRawWithin, type Inflated } from './inflate';
export { renderStatement } from './statement';
